// The trade link, and the Steam profile behind it.

#include "core/analytics/Analytics.h"
#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Names.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/Scenes.h"
#include "core/web/Urls.h"
#include "core/web/Web.h"
#include "platform/Settings.h"
#include "platform/backend/Http.h"
#include "platform/device/Device.h"
#include "platform/device/InAppBrowser.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/profile/OutsideProfiles.h"
#include "ui/Markup.h"

namespace {

/// Steam takes a visitor of any profile's settings to their own.
constexpr auto kTradeUrlHelpPath = "/profiles/76561197960265728/tradeoffers/privacy#trade_offer_access_url";

// In seconds, a day by default. It sets the age at which the stored profile is looked up again,
// and is also handed to Web::LoadJSON with the request.
qint64 RefreshInterval() {
    return RemoteConfig::GetLong("SteamDataRefreshInterval", 86400);
}

/// Answers the profile with its nick filtered; nothing when the lookup failed.
void LookUpSteamProfile(const QString& tradeUrl, Callback<const std::optional<SteamData>&> done) {
    const QString partner = Utils::GetTradeURLParams(tradeUrl).value_or(Utils::TradeURLParams{}).partner;
    // The id is put into a configured address just as into the default one, so both need the {ID}
    // mark.
    const QString url =
        RemoteConfig::GetString("SteamProfileInfoURL", Settings::Get().apiHost + "/v1/getSteamProfileInfo?steamID={ID}")
            .replace("{ID}", UrlEncoded(partner));
    const auto answered = [done](bool ok, const SteamData& profile, int) {
        // An answer that lacks the nick or the avatar counts as a failed lookup, so callers never
        // get half a profile.
        if (!ok || !profile.IsComplete()) return done(std::nullopt);
        // The nick is filtered here, before anyone compares or stores it. IsNews sets it against a
        // stored nick that was filtered too; a raw one could look new each time.
        done(SteamData{Utils::FilterDisplayName(profile.nick), profile.avatar});
    };
    Web::LoadJSON<SteamData>(url, RefreshInterval(), {Web::instance, answered});
}

bool IsNews(const SteamData& profile) {
    const auto* user = SessionManager::GetUserManaged();
    return user && (profile.nick != user->steamDisplayName || profile.avatar != user->steamPhotoURL);
}

// Undoes percent-encoding, so "partner%3D12" reads as "partner=12", and brings a link that parses
// into one canonical form. That lets OnTradeUrlEndEdit recognise the stored link by plain
// comparison. Text that does not parse comes back decoded, for the validation to judge.
QString Cleaned(const QString& typed) {
    const QString text = QUrl::fromPercentEncoding(typed.trimmed().toUtf8());
    const auto params = Utils::GetTradeURLParams(text);
    return params ? Utils::CanonicalTradeURL(*params) : text;
}

}  // namespace

void OptionsPopup::OnTradeUrlEndEditStatic() {
    if (instance) instance->OnTradeUrlEndEdit();
}

QString OptionsPopup::GetTradeUrlInputText() {
    return instance ? instance->tradeUrlInput() : "";
}

void OptionsPopup::RevertTradeUrl() {
    if (const auto* data = SessionManager::GetData()) m_TradeUrlInput = data->tradeURL;
}

// Takes the link through cleaning, validation, the pause after a refused save and the comparison
// with the stored link before any request is made. The profile lookup then comes ahead of the
// save, so a link without a complete Steam profile behind it is refused and never reaches
// setTradeUrl.
void OptionsPopup::OnTradeUrlEndEdit() {
    const auto* data = SessionManager::GetData();
    if (!data) return;
    const QString url = Cleaned(m_TradeUrlInput);
    m_TradeUrlInput = url;

    const auto refuse = [this] {
        RevertTradeUrl();
        InfoToast::Inform(TTag::WRONG_URL);
    };
    if (!Utils::ValidateSteamTradeURL(url)) return refuse();
    if (Failures().m_SetTradeUrlErrorTime.Refuses()) return RevertTradeUrl();
    if (url == data->tradeURL) return;

    InfiniteLoading::Show();
    // The link is captured by value, because the user may type in the field again before the
    // answer comes.
    LookUpSteamProfile(url, {this, [this, url, refuse](const std::optional<SteamData>& profile) {
                                 InfiniteLoading::Hide();
                                 profile ? SaveTradeUrl(url, *profile) : refuse();
                             }});
}

void OptionsPopup::SaveTradeUrl(const QString& url, const SteamData& profile) {
    const auto answered = [this, url, profile](Functions::Code code, const json::object&) {
        InfiniteLoading::Hide();
        // No answer: the field keeps the link, and the retry goes through OnTradeUrlEndEdit from
        // the start, lookup included. No pause is started, as it would refuse that retry.
        if (code == Functions::Code::FAULTED) {
            ConnectionErrorPopup::Show({this, &OptionsPopup::OnTradeUrlEndEdit}, {this, &OptionsPopup::RevertTradeUrl});
        } else if (code == Functions::Code::ERROR) {
            // The server did answer and turned the link down, so the stored link returns and
            // further attempts are held off for a while.
            RevertTradeUrl();
            Failures().m_SetTradeUrlErrorTime.Start();
        } else {
            // The record is fetched anew, as it may have gone during the call. Storing the link in
            // it lets the hint and RevertTradeUrl work with the new one straight away.
            if (auto* data = SessionManager::GetData()) data->tradeURL = url;
            Analytics::Report("optionsTradeLinkSet");
            // Nothing is offered when nick and avatar are those already stored.
            if (IsNews(profile)) OfferSteamProfile(profile);
        }
    };
    InfiniteLoading::Show();
    Functions::Call("setTradeUrl", JsonObject({{"tradeURL", url}}), {this, answered});
}

// A newly entered link only offers its profile, because accepting replaces the user's name and
// picture throughout the record. Cancelling leaves both alone, while the link itself stays saved.
void OptionsPopup::OfferSteamProfile(const SteamData& profile) {
    InfoPopup::Show(
        {.title = Literal(profile.nick),
         .body = Translator::Translate(TTag::SETUP_STEAM_DATA_BODY),
         .button1 = {Translator::Translate(TTag::SETUP), {this, [this, profile] { AdoptSteamProfile(profile); }}},
         .button2 = {Translator::Translate(TTag::CANCEL), {this, [] {}}, false},
         .imageURL = profile.avatar});
}

void OptionsPopup::AdoptSteamProfile(const SteamData& profile) {
    // Read when the button is pressed or the lookup answers, not when the profile was asked for;
    // the user may be gone by then.
    auto* user = SessionManager::GetUserManaged();
    if (!user) return;
    user->steamPhotoURL = profile.avatar;
    user->steamDisplayName = profile.nick;
    user->steamDataTimestamp = Utils::GetTimestamp();
    AdoptNameAndAvatar(profile.nick, profile.avatar);
}

void OptionsPopup::RefreshSteamNickAndAvatar() {
    const auto* data = SessionManager::GetData();
    if (!data || data->tradeURL.isEmpty() || Utils::GetAppVariant() != AppVariant::CSGO) return;
    const UserNode::UserManaged& user = *SessionManager::GetUserManaged();
    // Both are empty until a Steam profile has been adopted once, so a user who has never accepted
    // one does not have their name replaced without being asked.
    if (user.steamDisplayName.isEmpty() || user.steamPhotoURL.isEmpty()) return;
    if (qint64(Utils::GetTimestamp()) - user.steamDataTimestamp < RefreshInterval()) return;

    LookUpSteamProfile(data->tradeURL, {this, [this](const std::optional<SteamData>& profile) {
                                            // A failed lookup is passed over in silence and the
                                            // stored profile stays in use.
                                            if (profile && IsNews(*profile)) AdoptSteamProfile(*profile);
                                        }});
}

void OptionsPopup::GetTradeUrl() {
    const auto onDesktop = [] {
        // The leading :: is needed: inside this class, plain Settings names the method that opens
        // the settings popup.
        InAppBrowser::Get().Open(RemoteConfig::GetString("TradeUrlFaqURL", ::Settings::Get().webHost + "/faq/?ids=1"));
    };
    // The desktop choice opens a help page in the in-app browser; this one hands Steam's own page
    // to the device. RemoteConfig can replace either address.
    const auto onPhone = [] {
        Device::Get().OpenUrl(
            RemoteConfig::GetString("TradeUrlHelpURL", kSteamCommunityURL + QString(kTradeUrlHelpPath)));
    };
    InfoPopup::Show({.title = Translator::Translate(TTag::GET_TRADE_URL_POPUP_TITLE),
                     .body = Translator::Translate(TTag::GET_TRADE_URL_POPUP_BODY),
                     .button1 = {Translator::Translate(TTag::GET_TRADE_URL_POPUP_DESKTOP_BUTTON), {this, onDesktop}},
                     .button2 = {Translator::Translate(TTag::GET_TRADE_URL_POPUP_MOBILE_BUTTON), {this, onPhone}},
                     .imageURL = "resources://steam"});
}
