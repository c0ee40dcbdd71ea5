// Where an install came from.

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"

void Analytics::OnStart() {
    Start(StartAttribution());
}

// A routine, so that its waits do not hold up OnStart.
Routine Analytics::StartAttribution() {
    const Settings& settings = Settings::Get();
    // The host names below come from the remote config, so they can't be read earlier.
    co_await Until(&RemoteConfig::IsReady);
    // On Android this wait ends at once. Elsewhere it lasts until the consent question is settled,
    // and a refusal ends it too.
    co_await Until(
        [&] { return settings.platform == Platform::Android || !Device::Get().IsTrackingConsentUndetermined(); });

    // Without a host name SetHost is not called at all; with one, it is called before Start.
    if (const QString host = RemoteConfig::GetString("AppsflyerHostName"); !host.isEmpty()) {
        Attribution::Get().SetHost(RemoteConfig::GetString("AppsflyerHostPrefixName"), host);
    }
    const QString storeId = settings.platform == Platform::IOS ? settings.iosStoreId : QString();
    // This object is the receiver, so attribution's answers arrive in the callbacks below.
    Attribution::Get().Start(settings.attributionKey, storeId, *this);
}

std::optional<UserNode::UserManaged::ConversionInfo> Analytics::GetConversionInfo() {
    const Analytics& self = Get();
    // Nothing at all means that no data has come yet; once it has, a key missing from it only
    // leaves its field null.
    if (!self.m_ConversionData) return std::nullopt;
    return UserNode::UserManaged::ConversionInfo{
        .status = self.ConversionValue("af_status"),
        .adSet = self.ConversionValue("adset"),
        .adSetId = self.ConversionValue("adset_id"),
        .mediaSource = self.ConversionValue("media_source"),
        .campaign = self.ConversionValue("campaign"),
        .campaignId = self.ConversionValue("campaign_id"),
        .channel = self.ConversionValue("af_channel"),
    };
}

QString Analytics::ConversionValue(std::string_view key) const {
    // A missing key and a key holding null look the same to the caller.
    const json::value* value = m_ConversionData ? m_ConversionData->if_contains(key) : nullptr;
    return value ? TextOf(*value) : QString();
}

void Analytics::OnConversionData(const QString& jsonText) {
    Attribution::Get().Log("OnConversionData", jsonText);
    // Text that is not a JSON object leaves the earlier data in place; a good one replaces it
    // whole.
    if (auto data = TryFromJsonText<json::object>(jsonText.toStdString())) m_ConversionData = std::move(data);
}

void Analytics::OnConversionDataFailed(const QString& error) {
    Attribution::Get().Log("OnConversionDataFailed", error);
}

void Analytics::OnAppOpenAttribution(const QString& jsonText) {
    // Only logged: the data of the install stays as it was.
    Attribution::Get().Log("OnAppOpenAttribution", jsonText);
}

void Analytics::OnAppOpenAttributionFailed(const QString& error) {
    Attribution::Get().Log("OnAppOpenAttributionFailed", error);
}
