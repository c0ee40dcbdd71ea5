/*
 * Opens what stands behind each tile, whether it was pressed or requested by id.
 * `OpenOfferWallStatic` maps an id to a handler, and the offerwall handlers hand their names and
 * opener to `OpenWall`. That applies the VPN rule, opens the wall and reports it. The video,
 * referral, promo code and Discord tiles apply the same rule themselves and report nothing here.
 */
#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/text/Translator.h"
#include "earning/SignedIn.h"
#include "earning/ads/Ads.h"
#include "earning/codes/PromoCodePopup.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/referral/ReferralPopup.h"
#include "earning/tasks/DesktopTasksPopup.h"
#include "earning/tasks/Providers.h"
#include "earning/tasks/Tasks.h"
#include "shell/device/VPNChecker.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"

void Tasks::OpenOfferWallStatic(const QString& id, const QString& source) {
    // Several names may share a handler: "Playtime" opens Adjoe and "Adtogame" opens Desktop.
    // Names are compared only after `NormalizeProvider` has treated both sides.
    static const std::pair<const char*, void (Tasks::*)(const QString&)> handlers[] = {
        {"ironSource", &Tasks::IronSourceTile},
        {"Fyber", &Tasks::FyberTile},
        {"TapJoy", &Tasks::TapJoyTile},
        {"OfferToro", &Tasks::OfferToroTile},
        {"ayeT-Studios", &Tasks::AyetStudiosTile},
        {"AdGem", &Tasks::AdGemTile},
        {"Adjoe", &Tasks::AdjoeTile},
        {"Playtime", &Tasks::AdjoeTile},
        {"Desktop", &Tasks::DesktopTile},
        {"Adtogame", &Tasks::DesktopTile},
        {"Pollfish", &Tasks::PollfishTile},
    };
    // Without a grid, or with tasks switched off, the request is dropped silently; only an unknown
    // id gets the message below.
    if (!instance || !Utils::AreTasksActive()) return;
    const QString wanted = NormalizeProvider(Utils::ProcessOfferwallProvider(id));
    for (const auto& [name, handler] : handlers) {
        if (NormalizeProvider(name) == wanted) return (instance->*handler)(source);
    }
    InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
}

void Tasks::OpenReferralStatic() {
    if (instance) instance->ReferralTile();
}

void Tasks::OpenPromoCodesStatic() {
    if (instance) instance->PromoCodesTile();
}

bool Tasks::CheckTileEligibility(const QString& tileName) {
    const TaskTileConfig* config = FindConfig(tileName);
    // A tile without config is let through. The VPN state is asked for only when the config
    // forbids a VPN.
    if (!config || config->allowVPN || !VPNChecker::IsActive()) return true;
    InfoToast::Show(Translator::Translate(TTag::ERROR), Translator::Translate(TTag::VPN_IN_USE));
    return false;
}

void Tasks::OpenWall(const QString& tileName, void (*opener)(), const QString& source, const QString& provider,
                     const QString& eventName) {
    if (!CheckTileEligibility(tileName)) return;
    opener();
    // Each opening is reported twice, once with the provider in the event's name and once as a
    // parameter. AdGem gives "offerwallOpenedAdGem", then "offerwallOpened" with the provider
    // "Adgem". A refused tile reports neither.
    Analytics::Report("offerwallOpened" + (eventName.isEmpty() ? provider : eventName), {{"source", source}});
    Analytics::Report("offerwallOpened", {{"provider", provider}, {"source", source}});
}

void Tasks::IronSourceTile(const QString& source) {
    OpenWall("IronSource", &Ads::ShowIronSourceOfferWall, source, "IronSource");
}

void Tasks::FyberTile(const QString& source) {
    OpenWall("Fyber", &Ads::ShowFyberOfferWall, source, "Fyber");
}

void Tasks::TapJoyTile(const QString& source) {
    OpenWall("TapJoy", &Ads::ShowTapJoyOfferWall, source, "TapJoy");
}

void Tasks::OfferToroTile(const QString& source) {
    OpenWall("OfferToro", &Ads::ShowOfferToroOfferWall, source, "OfferToro");
}

void Tasks::AyetStudiosTile(const QString& source) {
    // The first name must match the tile's config, hyphen included; the last one goes into the
    // events.
    OpenWall("ayeT-Studios", &Ads::ShowAyetStudiosOfferWall, source, "AyetStudios");
}

void Tasks::AdGemTile(const QString& source) {
    OpenWall("AdGem", &Ads::ShowAdGemOfferWall, source, "Adgem", "AdGem");
}

void Tasks::AdjoeTile(const QString& source) {
    // Must capture nothing, as only such a lambda converts to the plain function pointer that
    // `OpenWall` takes.
    const auto opener = [] { Ads::ShowAdjoeOfferWall(false); };
    OpenWall("Adjoe", opener, source, "Adjoe");
}

void Tasks::DesktopTile(const QString& source) {
    if (Utils::GetConfigValue("DesktopAvailable", false)) {
        OpenWall("Desktop", &DesktopTasksPopup::Setup, source, "Desktop");
    } else if (CheckTileEligibility("Desktop")) {
        InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
    }
}

void Tasks::PollfishTile(const QString& source) {
    OpenWall("Pollfish", &Ads::ShowPollfishOfferWall, source, "Pollfish");
}

void Tasks::VideoTile() {
    if (!CheckTileEligibility("Video")) return;
    // The blocker goes away whether or not a video was shown, or the screen would stay covered.
    // The grid is refreshed only after a video that was shown.
    const auto ended = [](bool shown, bool) {
        InfiniteLoading::Hide();
        if (shown) RefreshProvidersGrid();
    };
    InfiniteLoading::Show();
    Ads::ShowRewardedVideo(Ads::kExtraCoins, {InfiniteLoading::instance, ended});
}

void Tasks::ReferralTile() {
    // The VPN rule comes first, so a refused user is not taken through the sign-in check as well.
    if (CheckTileEligibility("Referral") && CheckSignedIn()) ReferralPopup::Setup();
}

void Tasks::PromoCodesTile() {
    if (CheckTileEligibility("PromoCodes") && CheckSignedIn()) PromoCodePopup::Setup("");
}

void Tasks::DiscordTile() {
    if (CheckTileEligibility("Discord")) DiscordLinkPopup::Show("", false);
}
