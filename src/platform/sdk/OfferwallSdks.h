#pragma once

// What the app needs of each offer provider. A provider reports finished tasks to our server, never to the app.

#include <QDate>
#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// Hands out a wall on request, which can be shown once.
class FyberSdk : public Singleton<FyberSdk> {
public:
    struct Wall {
        QString placement;
    };

    class Listener {
    public:
        virtual void OnAdAvailable(const Wall& ad) = 0;
        virtual void OnAdNotAvailable(const QString& adFormat) = 0;
        virtual void OnRequestError(const QString& error) = 0;

    protected:
        ~Listener() = default;
    };

    struct Requester {
        QString placement;
        bool closeOnRedirect = true;
        Listener* listener = nullptr;  // lasts for the run
    };

    virtual ~FyberSdk() = default;

    virtual void Start(const QString& appId, const QString& userId, const QString& securityToken) = 0;
    virtual void Request(const Requester& requester) = 0;
    virtual void Show(const Wall& wall) = 0;
};

/// Connects first, and then loads a placement's content.
class TapJoySdk : public Singleton<TapJoySdk> {
public:
    virtual ~TapJoySdk() = default;

    virtual void SetUserConsent(const QString& consent) = 0;
    virtual void SetContentDismissedHandler(Callback<const QString& /*placement*/> handler) = 0;
    virtual void Connect(const QString& key) = 0;
    virtual bool IsConnected() const = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void RequestContent(const QString& placement) = 0;
    virtual bool IsContentReady(const QString& placement) const = 0;
    virtual void ShowContent(const QString& placement) = 0;
};

class AyetStudiosSdk : public Singleton<AyetStudiosSdk> {
public:
    /// Hears of the balance that the provider keeps for the user.
    class BalanceListener {
    public:
        virtual void userBalanceInitialized(int available, int pending, int spent) = 0;
        virtual void userBalanceChanged(int available, int pending, int spent) = 0;

    protected:
        ~BalanceListener() = default;
    };

    virtual ~AyetStudiosSdk() = default;

    /// The listener lasts for the run.
    virtual void Start(const QString& placement, const QString& externalUserId, BalanceListener& listener) = 0;
    virtual void Show(const QString& adSlot) = 0;
};

/// Paid surveys.
class PollfishSdk : public Singleton<PollfishSdk> {
public:
    struct Options {
        bool releaseMode = false;
        bool rewardMode = false;
        bool offerwallMode = false;
        QString requestId;  // comes back in the postback as the user
    };

    virtual ~PollfishSdk() = default;

    virtual void Start(const QString& apiKey, const Options& options) = 0;
    virtual bool IsSurveyPresent() const = 0;
    virtual void Show() = 0;
};

/// Playtime, which pays for time spent in games. Its wall asks for its terms and for usage access.
class AdjoeSdk : public Singleton<AdjoeSdk> {
public:
    enum class Gender { NotStated, Male, Female };

    struct Profile {
        QString source;
        Gender gender = Gender::NotStated;
        QDate birthday;  // null when not stated
    };

    virtual ~AdjoeSdk() = default;

    virtual void Start(const QString& sdkHash, const QString& userId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool CanShowOfferwall() const = 0;
    virtual void SetProfile(const Profile& profile) = 0;
    virtual void SetClosedHandler(Action handler) = 0;
    virtual void Show() = 0;
    virtual bool AreTermsAccepted() const = 0;
    virtual bool IsUsagePermissionGranted() const = 0;
};
