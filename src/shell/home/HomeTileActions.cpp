/*
 * Runs an action record: parses its type, opens the matching feature and reports the tap. It also
 * works without a tile, as for the status bar, and then the types that need a tile's offer or
 * video answer with a toast. The promoted case is picked here from the balance, for the tile's
 * picture and for the tap alike, so both follow one rule.
 */
#include <boost/describe/enum_from_string.hpp>

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "core/web/Urls.h"
#include "platform/device/Device.h"
#include "shell/FeaturePort.h"
#include "shell/device/BugReportSheet.h"
#include "shell/device/Pages.h"
#include "shell/home/HomeTile.h"
#include "shell/navigation/Destinations.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"

namespace {

int Balance() {
    const UserNode::Data* data = SessionManager::GetData();
    return data ? data->coins : 0;
}

void OpenUrl(const ActionConfig& config) {
    const QString url = Utils::ProcessURL(config.destination);
    config.forceDeviceBrowser ? Device::Get().OpenUrl(url) : Utils::OpenPage(url);
}

/// Leads to the case, or to where its price can be earned.
void OpenPromoCase(const QString& provider, const QString& source) {
    const auto promo = HomeTile::GetPromoCaseConfig();
    // False as well when no case is promoted, so a record with a provider then leads to the offer
    // wall. At a price of 500, 499 coins lead to the wall and 500 to the case.
    const bool affordable = promo && Balance() >= promo->logic.price;
    if (!provider.isEmpty() && !affordable) return FeaturePort::Get().OpenOfferWall(provider, source);
    if (!promo) return;
    TabSwitch::StaticOpen("SkinsTab");
    FeaturePort::Get().SwitchCase(promo->logic.caseID);
}

}  // namespace

std::optional<HomeTileType> HomeTile::ParseType(const QString& name) {
    // The name has to match an enumerator exactly, including its case: "opentab" gives no type.
    Type type{};
    return boost::describe::enum_from_string(qUtf8Printable(name), type) ? std::optional(type) : std::nullopt;
}

void HomeTile::ButtonAction(const ActionConfig& config, HomeTile* tile, const QString& actionSource) {
    const auto type = ParseType(config.type);
    if (!type) return;
    FeaturePort& features = FeaturePort::Get();
    // A copy, so the report at the end can still read the offer's id if the action has led to the
    // tile being rebuilt.
    const auto offer = tile ? tile->m_PromotedOffer : std::nullopt;
    const auto refuse = [] { InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE); };

    switch (*type) {
        case Type::openTab: Utils::OpenTab(config.destination, config.destinationNext, config.caseId); break;
        case Type::openOfferWall: features.OpenOfferWall(config.provider, actionSource); break;
        case Type::openURL: OpenUrl(config); break;
        case Type::inviteFriends: features.OpenReferral(); break;
        case Type::rateApp: Utils::OpenMarketStorePage(); break;
        case Type::login: PopupSwitch::StaticOpen("OptionsPopup"); break;
        case Type::promotedOffer:
            offer ? features.OpenPromotedOffer(*offer, actionSource, "", config.offerInstantRun) : refuse();
            break;
        case Type::reportProblem: Utils::ShowBugReportSheet(); break;
        case Type::casePromo: OpenPromoCase(config.provider, actionSource); break;
        case Type::rewardedVideoCoins: tile ? tile->WatchVideo() : refuse(); break;
        case Type::discord: features.ShowDiscordLink(""); break;
        case Type::help: PopupSwitch::StaticOpen("TasksHelpPopup"); break;
        case Type::popup: PopupSwitch::StaticOpen(config.destination); break;
    }
    // Reached after a refusal too, so a tap that only brought up the toast is reported like the
    // others.
    Analytics::Report(
        "menuTileClicked",
        {{"type", config.type}, {"offer_id", offer ? offer->offer_id : QString("")}, {"source", actionSource}});
}

std::optional<CaseConfig> HomeTile::GetPromoCaseConfig() {
    std::vector<CaseConfig> cases = FeaturePort::Get().GetCases();
    std::erase_if(cases, [](const CaseConfig& config) {
        return config.visuals.promoImage.isEmpty() || config.visuals.promoPercentage < 0;
    });
    if (cases.empty()) return std::nullopt;
    // The search below compares neighbours, so it relies on rising prices. Cases of equal price
    // keep the order they came in.
    std::ranges::stable_sort(cases, {}, [](const CaseConfig& config) { return config.logic.price; });

    const auto reached = [coins = float(Balance())](const CaseConfig& config) {
        // The share is a plain factor: 0.5 at a price of 1000 is reached from 500 coins.
        return config.visuals.promoPercentage * float(config.logic.price) <= coins;
    };
    // Stops at a reached case whose next dearer one is not. With a share of 0.5 and prices of 100,
    // 400 and 1000, the marks are 50, 200 and 500, so 250 coins pick the case for 400.
    const auto found = std::ranges::adjacent_find(
        cases, [&](const CaseConfig& config, const CaseConfig& next) { return reached(config) && !reached(next); });
    // With every case reached there is no such pair, and the dearest is taken: in the same
    // example, 600 coins pick the case for 1000.
    return found == cases.end() ? cases.back() : *found;
}

void HomeTile::WatchVideo() {
    InfiniteLoading::Show();
    // Owned by the overlay: the spinner has to go even when the grid was rebuilt meanwhile.
    const auto done = [refresh = Action(this, &HomeTile::Refresh)](bool showSuccess, bool rewardSuccess) {
        InfiniteLoading::Hide();
        // The video just watched may have been the last one allowed, and the refresh then hides
        // the tile.
        if (showSuccess && rewardSuccess) refresh();
    };
    FeaturePort::Get().ShowRewardedVideo(kVideoPlacement, {InfiniteLoading::instance, done});
}
