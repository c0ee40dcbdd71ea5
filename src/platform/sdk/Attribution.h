#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Singleton.h"

/// Tells which campaign an install came from, and what its user is worth.
class Attribution : public Singleton<Attribution> {
public:
    class Receiver {
    public:
        virtual void OnConversionData(const QString& jsonText) = 0;
        virtual void OnConversionDataFailed(const QString& error) = 0;
        virtual void OnAppOpenAttribution(const QString& jsonText) = 0;
        virtual void OnAppOpenAttributionFailed(const QString& error) = 0;

    protected:
        ~Receiver() = default;
    };

    virtual ~Attribution() = default;

    virtual void SetHost(const QString& prefix, const QString& name) = 0;
    /// `storeId` is empty except on iOS. The receiver lasts for the run.
    virtual void Start(const QString& developerKey, const QString& storeId, Receiver& receiver) = 0;
    /// Every value is a text.
    virtual void SendEvent(const QString& name, const json::object& values) = 0;
    /// The service's own log.
    virtual void Log(const QString& source, const QString& text) = 0;
};
