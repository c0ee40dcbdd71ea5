// From the tap on the open button to the start of the roll.

#include "core/backend/ErrorTags.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "platform/runtime/Easing.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "store/EarningPort.h"
#include "store/cases/CaseAftermath.h"
#include "store/cases/CaseSprites.h"
#include "store/cases/SkinsTab.h"
#include "ui/Markup.h"

namespace {

constexpr auto kAdWaitTask = "AdFillWait";
constexpr auto kAdTimeoutTask = "AddFillWaitCancel";
constexpr double kAdWaitSeconds = 11;
constexpr double kLidSeconds = 2.5;

QString NameOf(const CaseConfig& config) {
    return Literal(Translator::GetFromTranslations(config.visuals.caseName));
}

}  // namespace

// Checks the daily limit and then the balance, and takes nothing yet. Whether the opening is free
// and what it costs are fixed here, so the price that the user confirms is the one passed on for
// payment.
void Cases::Open() {
    const CaseConfig* chosen = Chosen();
    if (!chosen) return;
    if (GetTodayOpenedCases(*chosen) >= chosen->logic.dailyLimit) return InfoToast::Inform(TTag::OPENING_DAILY_LIMIT);

    const bool free = IsFree(*chosen);
    // A negative configured price counts as zero.
    const int price = free ? 0 : std::max(0, chosen->logic.price);
    const UserNode::Data* user = SessionManager::GetData();
    if (!user || user->coins < price) return InfoToast::Inform(TTag::NOT_ENOUGH_COINS);

    const Action open{this, [=, this] { OpenCaseButtonCallback(*chosen, free, price); }};
    // With the default of 800, a price of 799 opens at once and 800 asks first.
    if (price < RemoteConfig::GetLong("CaseOpeningConfirmationPriceMin", 800)) return open();
    InfoPopup::Show({.title = Translator::Translate(TTag::CASE_OPENING_CONFIRMATION_TITLE),
                     .body = Translator::Translate(TTag::CASE_OPENING_CONFIRMATION_BODY, NameOf(*chosen), price),
                     .button1 = {Translator::Translate(TTag::CONTINUE), open},
                     .imageURL = chosen->visuals.caseImage});
}

void Cases::OpenCaseButtonCallback(const CaseConfig& config, bool forRewarded, int price) {
    // Replacing the whole attempt also resets the coins taken to 0 and makes a new idempotency
    // key, which keeps this tap apart from the one before it.
    m_Attempt = {.config = config, .forRewarded = forRewarded};
    m_OpenButton.LoadingStarted();
    UIBlocker::Show();
    const auto pay = [=, this] {
        if (forRewarded) return WatchAd();
        TakeCoins(price);
        PreloadAndOpen();
    };
    // Payment, by ad or by coins, waits until the coin particles have come to rest.
    Utils::DelayedTask([] { return !Coins::IsParticleUpdating(); }, {this, pay});
}

// Two tasks race: one waits for an ad to be ready, the other gives up after 11 seconds. Whichever
// runs first cancels the other, so the user gets either the ad or the message. No coins have been
// taken on this path.
void Cases::WatchAd() {
    const auto watched = [this](bool shown, bool rewarded) { shown&& rewarded ? PreloadAndOpen() : FailOpening(); };
    const auto ready = [this, watched] {
        Utils::CancelTask(kAdTimeoutTask);
        EarningPort::Get().ShowRewardedVideo("CaseForRewarded", {this, watched});
    };
    const auto noFill = [this] {
        Utils::CancelTask(kAdWaitTask);
        // From now on IsNotEligibleForRewarded is true for every case, so the Setup that follows
        // the failure shows the coin price instead of another offer to watch.
        m_ForceCoinsOpening = true;
        InfoToast::Inform(TTag::NO_AD_FILL_MESSAGE);
        FailOpening({this, &Cases::Setup});
    };
    Utils::DelayedTask([] { return EarningPort::Get().IsRewardedVideoReady(); }, {this, ready}, kAdWaitTask);
    Utils::DelayedTask(kAdWaitSeconds, {this, noFill}, kAdTimeoutTask);
}

/// From the local copy only, so that the counter drops at once.
void Cases::TakeCoins(int price) {
    UserNode::Data* user = SessionManager::GetData();
    if (!user) return;
    // The balance may have changed since Open checked it, so the amount is capped and then
    // remembered. With a price of 500 and 450 coins left, 450 are taken, and GiveBack returns 450,
    // not 500.
    m_Attempt.taken = std::min(price, user->coins);
    m_Attempt.takenFrom = SessionManager::GetDataVersion();
    user->coins -= m_Attempt.taken;
    Coins::UpdateAmount();
}

/// A snapshot that has come since holds the server's balance, from which nothing is missing.
void Cases::GiveBack() {
    // Clearing the amount first means that a second call adds nothing. An opening paid by an ad
    // has 0 here as well.
    const int taken = std::exchange(m_Attempt.taken, 0);
    UserNode::Data* user = SessionManager::GetData();
    if (user && m_Attempt.takenFrom == SessionManager::GetDataVersion()) user->coins += taken;
    Coins::UpdateAmount();
}

void Cases::PreloadAndOpen() {
    const auto startOver = [this] {
        // The coins come back before Open can run again, since it checks the balance anew. It then
        // starts a fresh attempt with its own key; the server has not been asked to open anything
        // at this point.
        GiveBack();
        ConnectionErrorPopup::Show({this, &Cases::Open});
    };
    PreloadCaseItemsSprites(m_Attempt.config.logic.items, {this, &Cases::OpenCaseProcedure},
                            {this, [this, startOver] {
                                 FailOpening({this, startOver});
                             }});
}

/// Lets the button show the failure, and then hands the screen back to the user.
void Cases::FailOpening(Action then) {
    // `then` comes last because what it starts needs the screen released: Choose, for one, refuses
    // to work under the blocker. A retry puts the blocker and the locks back itself.
    const auto release = [this, then] {
        UIBlocker::Hide();
        SetFlowLocks(false);
        then();
    };
    m_OpenButton.LoadingFinished(false, {this, release});
}

// Asks the server for the opening and sorts its answers. FAULTED keeps the coins taken and offers
// a retry with the same idempotency key. ERROR, or an answer that CaseWin::Read cannot use, ends
// the attempt and gives the coins back. A win starts the animation once the button has shown its
// success.
void Cases::OpenCaseProcedure(const std::vector<Item>& preloadedCaseItems) {
    const auto answered = [=, this](Functions::Code code, const json::object& answer) {
        if (code == Functions::Code::FAULTED) return FailOpening({this, [=, this] { OfferRetry(preloadedCaseItems); }});
        if (code == Functions::Code::ERROR) return FailOpening({this, &Cases::GiveBack});

        const auto win = CaseWin::Read(answer, m_Attempt.config.logic.items);
        if (!win) {
            PresentErrorTag("SERVER_ERROR");
            return FailOpening({this, &Cases::GiveBack});
        }
        RememberWin(*win);
        m_LatestReward = win->reward;
        if (m_Attempt.forRewarded) OfferCaseReminder(m_Attempt.config);
        m_OpenButton.LoadingFinished(true, {this, [=, this] { Start(PlayOpening(*win, preloadedCaseItems)); }});
    };
    // A link may have led elsewhere during the ad, and only this screen can release the locks again.
    if (!TabSwitch::IsOpened("SkinsTab")) TabSwitch::StaticOpen("SkinsTab");
    SkinsTab::CasesButtonStatic();
    // The locks come after the tab change above, because the tab switch is one of the things they
    // lock.
    SetFlowLocks(true);
    Functions::Call("openCase",
                    JsonObject({{"caseID", m_Attempt.config.logic.caseID}, {"forRewarded", m_Attempt.forRewarded}}),
                    {this, answered}, m_Attempt.idempotencyKey);
}

void Cases::OfferRetry(const std::vector<Item>& preloadedCaseItems) {
    // FailOpening has released the button and the blocker, so both are set again. The attempt is
    // left untouched: its key is sent once more, and the coins are not taken twice.
    const auto retry = [=, this] {
        m_OpenButton.LoadingStarted();
        UIBlocker::Show();
        OpenCaseProcedure(preloadedCaseItems);
    };
    const auto leave = [this] {
        GiveBack();
        ShowPreparePanel();
        Setup();
    };
    ConnectionErrorPopup::ShowOrExitLater({this, retry}, {this, leave});
}

Routine Cases::PlayOpening(CaseWin win, std::vector<Item> preloadedCaseItems) {
    const double start = Time::Now();
    if (m_Case3DRender.IsRenderActive()) {
        Start(FadePreparePanel());
        m_Case3DRender.Open(m_Attempt.config.visuals.modelIndex);
    }
    // Waits out the lid for 2.5 seconds, or less if the 3D render stops being active. With a flat
    // picture the first condition holds from the start, and the roll follows without a pause.
    co_await Until([&] { return !m_Case3DRender.IsRenderActive() || Time::Now() - start > kLidSeconds; });

    UIBlocker::Hide();
    // With a flat picture no fade was started, so the panel is put away here.
    m_Prepare = false;
    m_RollText = Translator::Translate(TTag::OPENING, NameOf(m_Attempt.config));
    // The callback holds its own copy of the win, because this routine may be over before the roll
    // is.
    const Action showResult{this, [this, win] { ShowResult(win); }};
    m_Roll.Run(m_Attempt.config.logic.items, win.reward, win.item, preloadedCaseItems, showResult);
    // Now that the blocker is gone, this flag makes CheckPopupsLocked answer true while the screen
    // is shown.
    m_Opening = true;
}

Routine Cases::FadePreparePanel() {
    // The loop ends when the opacity reaches zero, so it relies on EaseToward landing on its
    // target and not just drawing nearer.
    while (m_PrepareOpacity > 0) {
        m_PrepareOpacity = EaseToward(m_PrepareOpacity, 0, 10, 0.01f);
        co_await NextFrame();
    }
    m_Prepare = false;
}

// Tabs, options and the coin counter are locked and released together. The locks are set in the
// name of this object, so it must also be the one to release them, as FailOpening does.
void Cases::SetFlowLocks(bool locked) {
    for (FlowLock* lock : {&TabSwitch::IsLocked, &OptionsPopup::PopupLocked, &Coins::GlobalLock})
        lock->Set(this, locked);
}
