#pragma once

#include <concepts>
#include <vector>

#include "core/records/UserNode.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/Attribution.h"

/// Reports what happens in the app to all analytics services at once. Codes and tokens are masked on the way.
class Analytics : public Component, public Singleton<Analytics>, private Attribution::Receiver {
public:
    struct Parameter : JsonField {
        template <class T>
        Parameter(std::string_view key, const T& value)
            : JsonField(key, value), isWideNumber(std::is_arithmetic_v<T> && sizeof(T) == 8) {}

        /// The backend's analytics takes 64-bit integers and doubles as numbers, and all else as text.
        bool isWideNumber;
    };

    /// `Analytics::Report("caseOpened", {{"caseID", id}, {"price", price}})`
    static void Report(const QString& name, std::vector<Parameter> parameters = {});
    /// Tells the services who has signed in.
    static void ReportUserLogin();

    static void ReportItemPayout(const Item& item);
    static void ReportOfferWallTaskRevenue(const UserNode::Data::LastTask& task);
    static void ReportNonOrganicAcquisition();

    /// Where this install came from; nothing until attribution has told.
    static std::optional<UserNode::UserManaged::ConversionInfo> GetConversionInfo();

protected:
    void OnStart() override;

private:
    /// With "_" in place of all that the services do not take in a name.
    static QString EventName(QString name);
    /// A value for a service that takes only texts; empty for null.
    static QString TextOf(const json::value& value);
    /// Null when attribution has not told it.
    QString ConversionValue(std::string_view key) const;

    Routine StartAttribution();
    void OnConversionData(const QString& jsonText) override;
    void OnConversionDataFailed(const QString& error) override;
    void OnAppOpenAttribution(const QString& jsonText) override;
    void OnAppOpenAttributionFailed(const QString& error) override;

    std::optional<json::object> m_ConversionData;
};
