#pragma once

#include <memory>
#include <optional>

#include "core/records/UserNode.h"
#include "platform/backend/Auth.h"
#include "platform/backend/DatabaseEvent.h"

class StartupChain;
struct SignInAnswer;

/// Owns the signed-in user's record, and leads from the sign-in scene to the main scene and back.
class SessionManager : public Component, public Singleton<SessionManager> {
public:
    /// The local setting that is 1 while the next start should sign in by itself.
    static constexpr auto PREFS_LOGIN_TAG = "LOGIN_TAG";

    SessionManager();
    ~SessionManager() override;

    /// Null before the record has been read and after sign-out.
    static UserNode* GetUserNode();
    /// The server's half, or null. Each snapshot overwrites it, local changes included: keep no pointer into it.
    static UserNode::Data* GetData();
    /// The app's half, or null. Call `SaveUserNode` after changing it.
    static UserNode::UserManaged* GetUserManaged();
    /// Grows whenever the server's half is replaced or dropped.
    static int GetDataVersion();
    static void SaveUserNode();

    /// Empty when nobody is signed in.
    static QString GetUserID();
    /// The provider that the user signed in with; null for a guest.
    static const ProviderInfo* GetUserInfo();
    static bool IsGuest() { return !GetUserInfo(); }

    // With a user signed in, the providers are linked to that user's account.
    static void LoginAnonymous();
    static void LoginGoogle();
    static void LoginFB();
    static void LoginApple();
    static void LoginSteam();
    static void LinkToFirebase(const Credential& credential);
    static void LogOut();

protected:
    void OnStart() override;

private:
    friend class StartupChain;

    // SessionManager.cpp
    void AutoSignIn();
    void OnAuthStateChanged();
    void OnSignedOut();
    void StartChain();
    /// And every subscription with it.
    void DropRecord();
    void ShowFailurePopup(Action retry);
    void GiveUp();

    // SessionRecord.cpp
    void AdoptRecord(UserNode::UserManaged userManaged);
    void HandleUserNodeDataChanged(const DatabaseEvent& event);
    void SetupUserData();

    // SessionSignIn.cpp
    void InitProviders();
    static void LogOutProviders();
    void OnProviderAnswered(const QString& provider, const SignInAnswer& answer);
    void OnSignInFinished(const std::optional<AuthError>& error);
    void OnLinkFinished(const QString& provider, const std::optional<AuthError>& error);

    std::optional<AuthUser> m_User;
    std::optional<UserNode> m_UserNode;
    int m_DataVersion = 0;
    std::unique_ptr<StartupChain> m_Chain;
    double m_AutoLoginTimer = 0;
    int m_GetConfigFaultedCount = 0;
};
