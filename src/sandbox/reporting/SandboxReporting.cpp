/*
 * Records analytics, attribution and crash calls as lines in local report files. The services live
 * in one struct owned by the component, and each holds its own ReportFile, opened when the service
 * is built. The analytics calls turn their arguments into a line and return. Attribution also
 * answers its receiver on a later frame, through a routine that the component runs. The crash
 * reporter gathers context in memory and writes it out only when an exception is logged.
 */
#include "sandbox/reporting/SandboxReporting.h"

#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReporter.h"
#include "sandbox/reporting/ReportFile.h"

namespace {

class FileEventAnalytics : public EventAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { m_File.Append("collection", {{"enabled", enabled}}); }
    void SetUserId(const QString& id) override { m_File.Append("user", {{"id", id}}); }

    void SetUserProperty(const QString& name, const QString& value) override {
        m_File.Append("property", {{"name", name}, {"value", value}});
    }

    void LogEvent(const QString& name, const json::object& parameters) override {
        m_File.Append("event", {{"name", name}, {"parameters", parameters}});
    }

    void LogPurchase(const QString& transactionId, const QString& currency, float value,
                     const QString& affiliation) override {
        m_File.Append("purchase",
                      {{"id", transactionId}, {"amount", value}, {"currency", currency}, {"affiliation", affiliation}});
    }

private:
    ReportFile m_File{"events"};
};

class FileSocialAnalytics : public SocialAnalytics {
public:
    void LogEvent(const QString& name, const json::object& parameters) override {
        m_File.Append("event", {{"name", name}, {"parameters", parameters}});
    }

    void LogPurchase(float amount) override { m_File.Append("purchase", {{"amount", amount}}); }

private:
    ReportFile m_File{"social"};
};

class FilePlatformAnalytics : public PlatformAnalytics {
public:
    void LogEvent(const QString& name, const json::object& parameters) override {
        m_File.Append("event", {{"name", name}, {"parameters", parameters}});
    }

    void LogTransaction(const QString& productId, float amount, const QString& currency) override {
        m_File.Append("purchase", {{"productId", productId}, {"amount", amount}, {"currency", currency}});
    }

private:
    ReportFile m_File{"platform"};
};

class FileReferralAnalytics : public ReferralAnalytics {
public:
    void TrackItemPurchase(const QString& productId, float price, const QString& currency, const QDateTime& date,
                           const QString& purchaseId) override {
        // The date is written to the whole second, while the line's own "time" keeps milliseconds.
        m_File.Append("purchase", {{"id", purchaseId},
                                   {"productId", productId},
                                   {"amount", price},
                                   {"currency", currency},
                                   {"date", date.toString(Qt::ISODate)}});
    }

private:
    ReportFile m_File{"referral"};
};

// Answers with conversion data that was fixed at construction. It is no component itself, so it
// borrows its owner to run the routine that delivers the answer.
class FileAttribution : public Attribution {
public:
    FileAttribution(Component& owner, QString conversionData)
        : m_Owner(owner), m_ConversionData(std::move(conversionData)) {}

    void SetHost(const QString& prefix, const QString& name) override {
        m_File.Append("host", {{"prefix", prefix}, {"name", name}});
    }

    // The developer key is left out of the file. Only the receiver's address is kept for the
    // answer, so the receiver must still exist on the next frame.
    void Start(const QString& /*developerKey*/, const QString& storeId, Receiver& receiver) override {
        m_File.Append("start", {{"storeId", storeId}});
        m_Owner.Start(Answer(&receiver));
    }

    void SendEvent(const QString& name, const json::object& values) override {
        m_File.Append("event", {{"name", name}, {"parameters", values}});
    }

    void Log(const QString& source, const QString& text) override {
        m_File.Append("log", {{"source", source}, {"text", text}});
    }

private:
    Routine Answer(Receiver* receiver) {
        // Waiting a frame keeps the receiver from being called back while it is still inside its
        // own call to Start().
        co_await NextFrame();
        receiver->OnConversionData(m_ConversionData);
    }

    // The owner holds this object through its Services, so the reference stays valid for as long
    // as this object lives.
    Component& m_Owner;
    QString m_ConversionData;
    ReportFile m_File{"attribution"};
};

// The user id, the keys and the latest messages reach the file only as part of an exception's
// line. Until then they exist in memory alone.
class FileCrashReporter : public CrashReporter {
public:
    void SetUserId(const QString& id) override { m_UserId = id; }
    void SetCustomKey(const QString& key, const QString& value) override { m_Keys[key] = value; }

    void Log(const QString& message) override {
        m_Log.append(message);
        // Drops the oldest message, so at most 64 are kept: the 65th pushes out the first.
        if (m_Log.size() > kLinesKept) m_Log.removeFirst();
    }

    void LogException(const QString& message) override {
        m_File.Append("exception", {{"message", message}, {"userId", m_UserId}, {"keys", m_Keys}, {"log", m_Log}});
        // Messages belong to one exception and are not repeated in the next, while the user id and
        // the keys stay for later ones.
        m_Log.clear();
    }

private:
    static constexpr int kLinesKept = 64;

    QString m_UserId;
    OrderedMap<QString> m_Keys;
    QStringList m_Log;
    ReportFile m_File{"crashes"};
};

}  // namespace

struct SandboxReporting::Services {
    // The owner is still under construction when this runs, so its reference may be stored here
    // but not used yet.
    Services(Component& owner, QString conversionData) : attribution(owner, std::move(conversionData)) {}

    FileEventAnalytics events;
    FileSocialAnalytics social;
    FilePlatformAnalytics platform;
    FileReferralAnalytics referral;
    FileAttribution attribution;
    FileCrashReporter crashes;
};

SandboxReporting::SandboxReporting(QString conversionData)
    : m_Services(std::make_unique<Services>(*this, std::move(conversionData))) {}

// Defaulted here, where Services is a complete type, because the unique_ptr needs the whole type
// to delete it.
SandboxReporting::~SandboxReporting() = default;
