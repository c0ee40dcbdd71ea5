/*
 * Walks the user through help panels and lists the offers still waiting for coins. Each show fills
 * in the configured issues if there are none yet and returns to the first panel. Pressing an issue
 * comes back through the static `ChooseIssue`, and a yes in `QuestionAnswer` loads the offers.
 * Each offer then decides by its age whether its report page opens.
 */
#include "earning/tasks/TasksHelpPopup.h"

#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/web/Urls.h"
#include "platform/Settings.h"
#include "shell/device/Pages.h"
#include "shell/home/HomeTile.h"
#include "shell/overlays/InfoToast.h"

void TasksHelpPopup::OnShow() {
    const auto issues = RemoteConfig::GetObject<std::vector<TasksHelpIssueConfig>>("TasksHelpIssueConfig");
    // Rows are added only to an empty list, so reopening does not double them, and a show without
    // config leaves the next one to try again.
    if (issues && m_Issues.count() == 0) {
        for (const TasksHelpIssueConfig& issue : *issues) m_Issues.Add<TasksHelpIssue>().Setup(issue);
    }
    m_Panel = Panel::Initial;
}

void TasksHelpPopup::ChooseIssue(int index) {
    if (instance && index == 0) instance->m_Panel = Panel::MissingCoinsQuestion;
}

void TasksHelpPopup::QuestionAnswer(bool answer) {
    m_Panel = answer ? Panel::MissingCoinsOffers : Panel::MissingCoinsHint;
    // A failed load leaves `m_OffersLoaded` false, so the next yes asks again; a request under way
    // is not doubled.
    if (answer && !m_OffersLoaded && !m_MissingCoinsOffersLoader) LoadOffers();
}

void TasksHelpPopup::NoOfferOnList() {
    Utils::OpenPage(RemoteConfig::GetString("TasksHelpNoOfferOnListURL", Settings::Get().webHost + "/tasks/help.html"));
}

void TasksHelpPopup::LoadOffers() {
    const auto answered = [this](Functions::Code code, const json::object& answer) {
        m_MissingCoinsOffersLoader = false;
        m_OffersLoaded = code == Functions::Code::SUCCESS;
        if (m_OffersLoaded) ListOffers(Field<std::vector<PendingOffer>>(answer, "offers"));
    };
    // Set before the call, so that it cannot overwrite the reset made by the answer.
    m_MissingCoinsOffersLoader = true;
    Functions::Call("getPendingOffers", {{"device", Settings::Get().platform == Platform::IOS ? "ios" : "android"}},
                    {this, answered});
}

/// Those forced on top come first, oldest first; then the others, newest first.
void TasksHelpPopup::ListOffers(std::vector<PendingOffer> offers) {
    std::ranges::stable_sort(offers, {}, &PendingOffer::ts);
    int onTop = 0;
    for (const PendingOffer& offer : offers) {
        // With A, B, C, D by age and B and D forced, the list grows as A; B A; B C A; B D C A.
        m_PendingOffers.Insert<OfferListElement>(onTop).Prepare(offer);
        if (offer.forceOnTop == 1) ++onTop;
    }
}

void TasksHelpIssue::Setup(const TasksHelpIssueConfig& config) {
    m_Config = config;
    OnShow();
}

void TasksHelpIssue::OnShow() {
    m_Label = Translator::Translate(m_Config.text);
}

void TasksHelpIssue::Press() const {
    if (m_Config.action) return HomeTile::ButtonAction(*m_Config.action, nullptr, "TasksHelpIssue");
    TasksHelpPopup::ChooseIssue(m_Config.issueIndex);
}

void OfferListElement::Prepare(const TasksHelpPopup::PendingOffer& offer) {
    m_Offer = offer;
    m_Icon = offer.icon;
    m_Title = offer.title;
    m_Coins = offer.coins > 0 ? CoinsText(offer.coins) : "??? <sprite=0>";
}

void OfferListElement::Press() const {
    const qint64 hours = RemoteConfig::GetLong("TasksHelpOffersMinAgeReport", 36);
    // `ts` is in seconds. At the default of 36 hours an offer must be more than 129600 seconds
    // old.
    if (double(Utils::GetTimestamp()) - m_Offer.ts > double(hours) * 3600) {
        Utils::OpenPage(Utils::ProcessURL(m_Offer.url), "Report Offer");
    } else {
        InfoToast::Inform(Translator::Translate(TTag::TASKS_HELP_SHORT_TIME_ALERT, hours));
    }
}
