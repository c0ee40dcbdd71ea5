#include "shell/links/Deeplinks.h"

#include "core/records/Offers.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/device/Device.h"
#include "platform/device/InAppBrowser.h"
#include "shell/FeaturePort.h"
#include "shell/home/HomeTab.h"
#include "shell/links/LinkAddress.h"
#include "shell/navigation/Destinations.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"

namespace {

constexpr double kPauseSeconds = 0.5;
constexpr auto kLoaderTask = "WaitForPromotedOffersLoader";

bool NoPopupIsOpen() {
    return !PopupSwitch::IsAnyOpened();
}

/// The first offer with one of the link's ids, else the first with one of its phrases in its name.
std::optional<PromotedOffer> FindOffer(std::vector<PromotedOffer> offers, const LinkParams& params) {
    if (const QString* provider = params.find("offerProvider"))
        std::erase_if(offers, [&](const PromotedOffer& offer) { return offer.provider != *provider; });
    const auto pieces = [&](const char* key) {
        return params.contains(key) ? params.value(key).split(',') : QStringList();
    };
    for (const QStringList ids = pieces("offerIDs"); const PromotedOffer& offer : offers) {
        if (ids.contains(offer.offer_id)) return offer;
    }
    for (const QStringList phrases = pieces("offerPhrases"); const PromotedOffer& offer : offers) {
        const auto isInName = [&](const QString& phrase) {
            return phrase.isEmpty() || offer.offer_name.toLower().contains(phrase.toLower());
        };
        if (std::ranges::any_of(phrases, isInName)) return offer;
    }
    return std::nullopt;
}

/// The actions that wait for nothing more.
void RunAction(const QString& type, const LinkParams& params, const QString& source) {
    FeaturePort& features = FeaturePort::Get();
    if (type == "OPEN_REFERRAL") return features.OpenReferral();
    if (type == "OPEN_HELP") return PopupSwitch::StaticOpen("TasksHelpPopup");
    if (type == "OPEN_DISCORD") return features.ShowDiscordLink("");

    const QString* param = params.find("actionParam");
    if (!param) return;
    if (type == "OPEN_OFFERWALL") return features.OpenOfferWall(*param, source);
    if (type == "OPEN_POPUP") return PopupSwitch::StaticOpen(*param);
    if (type == "CLAIM_DISCORD_CODE") return features.ShowDiscordLink(*param);
    if (type == "OPEN_TAB") return Utils::OpenTab(*param, params.value("actionParamNext"), params.value("caseId"));

    const bool trusted = source != Deeplinks::kInviteSource;
    if (type == "OPEN_URL_IN_APP_BROWSER") return InAppBrowser::Get().Open(LinkAddress::Fill(*param, trusted));
    if (type == "OPEN_URL_NATIVE_BROWSER") {
        const QString url = LinkAddress::Fill(*param, trusted);
        if (LinkAddress::MayLeaveApp(url)) return Device::Get().OpenUrl(url);
        qWarning() << "[Deeplinks] Refused an address of a kind that links may not open";
    }
}

}  // namespace

void Deeplinks::HandleParams(const LinkParams& params, const QString& source) {
    Get().m_LinkParams = params;
    Get().Start(Get().Handle(params, source));
}

const LinkParams* Deeplinks::GetParams() {
    return instance && instance->m_LinkParams ? &*instance->m_LinkParams : nullptr;
}

bool Deeplinks::IsAppReady() {
    return Utils::IsMainSceneActive() && !InfiniteLoading::IsVisible();
}

void Deeplinks::OnStart() {
    IncomingLinks::Get().SetReferralDataListener(
        {this, [](const LinkParams& params) { HandleParams(params, kInviteSource); }});
}

Routine Deeplinks::Handle(LinkParams params, QString source) {
    const QString type = params.value("actionType", "unknown");
    const bool namesOffer =
        type == "OPEN_PROMOTED_OFFER_POPUP" && (params.contains("offerIDs") || params.contains("offerPhrases"));
    co_await Until(&IsAppReady);
    co_await Seconds(namesOffer ? 0 : kPauseSeconds);
    qInfo().noquote() << "[Deeplinks] Handling action: " + type;

    if (namesOffer) {
        Start(OpenPromotedOffer(params, source));
    } else if (type == "CLAIM_PROMO_CODE" && params.contains("actionParam")) {
        co_await Until(&NoPopupIsOpen);
        FeaturePort::Get().ClaimPromoCode(params.value("actionParam"));
    } else {
        RunAction(type, params, source);
    }
}

Routine Deeplinks::OpenPromotedOffer(LinkParams params, QString source) {
    FeaturePort& features = FeaturePort::Get();
    InfiniteLoading::Show();
    // Another screen may hide the spinner meanwhile. A second task under the id could not be cancelled.
    if (!Utils::IsTaskRegistered(kLoaderTask)) {
        Utils::DelayedTask([] { return !InfiniteLoading::IsVisible(); }, {this, [] { InfiniteLoading::Show(); }},
                           kLoaderTask);
    }
    features.FetchPromotedOffer(0, {});
    co_await Until([&] { return !features.IsFetchingPromotedOffers(); });
    Utils::CancelTask(kLoaderTask);
    InfiniteLoading::Hide();
    co_await Until(&NoPopupIsOpen);

    const std::vector<PromotedOffer>* offers = features.GetPromotedOffers();
    const bool hasOffers = offers && !offers->empty();
    if (const auto offer = hasOffers ? FindOffer(*offers, params) : std::nullopt) {
        features.OpenPromotedOffer(*offer, source, params.value("offerIDs", params.value("offerPhrases")),
                                   params.value("offerInstantRun").toLower() == "true");
        features.MovePromotedOfferToTop(offer->offer_id);
        HomeTab::Refresh();
    } else if (hasOffers && params.contains("fallbackOfferwall")) {
        features.OpenOfferWall(params.value("fallbackOfferwall"), source);
    } else {
        InfoToast::Inform(TTag::OFFER_NOT_AVAILABLE_FOR_YOU);
    }
}
