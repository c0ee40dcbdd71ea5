#pragma once

// The services that events are reported to. A service that fails throws a std::exception.

#include <QDateTime>

#include "platform/json/Json.h"
#include "platform/runtime/Singleton.h"

/// The backend's event analytics.
class EventAnalytics : public Singleton<EventAnalytics> {
public:
    virtual ~EventAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    virtual void LogEvent(const QString& name, const json::object& parameters) = 0;
    virtual void LogPurchase(const QString& transactionId, const QString& currency, float value,
                             const QString& affiliation) = 0;
};

/// The app-event log of the social sign-in provider.
class SocialAnalytics : public Singleton<SocialAnalytics> {
public:
    virtual ~SocialAnalytics() = default;

    virtual void LogEvent(const QString& name, const json::object& parameters) = 0;
    virtual void LogPurchase(float amount) = 0;
};

class PlatformAnalytics : public Singleton<PlatformAnalytics> {
public:
    virtual ~PlatformAnalytics() = default;

    virtual void LogEvent(const QString& name, const json::object& parameters) = 0;
    virtual void LogTransaction(const QString& productId, float amount, const QString& currency) = 0;
};

/// The invite-link service's record of what invited users bring in.
class ReferralAnalytics : public Singleton<ReferralAnalytics> {
public:
    virtual ~ReferralAnalytics() = default;

    virtual void TrackItemPurchase(const QString& productId, float price, const QString& currency,
                                   const QDateTime& date, const QString& purchaseId) = 0;
};
