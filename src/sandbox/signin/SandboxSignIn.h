#pragma once

#include <memory>

#include "platform/runtime/Component.h"

/// Stands in for the Google, Facebook and Apple sign-in: a sheet on which the user picks a name, and gets a token that
/// a sandbox server accepts. The same name is the same account again. It is active while the sheet is up.
class SandboxSignIn : public Component, public Singleton<SandboxSignIn> {
    VIEW_MODEL
    PROPERTY(QString, provider, m_Provider)  // "Google", "Facebook" or "Apple"

public:
    struct Identity {
        QString token;  // empty when there is an error
        QString name;
        QString email;
        QString error;
    };

    SandboxSignIn();
    ~SandboxSignIn() override;

    void Ask(const QString& provider, const QString& nonce, Callback<const Identity&> done);

    Q_INVOKABLE void Choose(const QString& name);
    Q_INVOKABLE void Cancel();

protected:
    bool OnBackKey() override;

private:
    struct Sdks;
    std::unique_ptr<Sdks> m_Sdks;
    QString m_Nonce;
    Callback<const Identity&> m_Done;
};
