#pragma once

#include <map>

#include "platform/runtime/ListModel.h"
#include "sandbox/SandboxNetwork.h"

/// A task as the sandbox server lists it, and how far the user has got with it.
struct SandboxTask {
    QString title;
    QString goal;
    QString icon;
    QString picture;  // the icon as a data address, once it has arrived
    int coins = 0;
    float payoutUSD = 0;
    bool started = false;
    bool finished = false;
    bool sending = false;
};
BOOST_DESCRIBE_STRUCT(SandboxTask, (), (title, goal, icon, picture, coins, payoutUSD, started, finished, sending))

/// Stands in for every provider's wall: it lists the provider's tasks, and reports to the server when one is started
/// and when it is finished. It is active while a wall is up, and the app's own time stands still meanwhile.
class SandboxOfferwall : public Component, public Singleton<SandboxOfferwall> {
    VIEW_MODEL
    PROPERTY(QString, provider, m_Provider)
    PROPERTY(QString, placement, m_Placement)
    LIST(RowList<SandboxTask>, tasks, m_Tasks)
    PROPERTY(bool, loading, m_Loading)
    /// The last request did not get through.
    PROPERTY(bool, failed, m_Failed)
    // What Playtime asks before it lists its games.
    PROPERTY(bool, asksTerms, m_AsksTerms)
    PROPERTY(bool, asksPermission, m_AsksPermission)

public:
    /// What one provider knows of the app and its user.
    struct ProviderAccount {
        QString key;
        QString userId;  // empty until its SDK was started
        SandboxFaults faults;
        bool needsTerms = false;
        bool needsPermission = false;
        std::vector<SandboxTask> tasks;

        void Start(const QString& appKey, const QString& user);
        bool HasFill() const { return !userId.isEmpty() && !faults.noFill; }
    };

    SandboxOfferwall();
    ~SandboxOfferwall() override;

    /// By the name under which the provider sends its postbacks.
    ProviderAccount& Account(const QString& provider) { return m_Accounts[provider]; }
    void Show(const QString& provider, const QString& placement, Action closed = {});

    Q_INVOKABLE void Load();
    /// Starts the task, or finishes it when it has been started.
    Q_INVOKABLE void TaskButton(int index);
    Q_INVOKABLE void AnswerTerms(bool accept);
    Q_INVOKABLE void AnswerPermission(bool grant);
    Q_INVOKABLE void Close();

protected:
    bool OnBackKey() override;

private:
    ProviderAccount& Current() { return Account(m_Provider); }
    void FetchIcons();

    std::map<QString, ProviderAccount> m_Accounts;
    struct Sdks;
    std::unique_ptr<Sdks> m_Sdks;
    Action m_Closed;
};
