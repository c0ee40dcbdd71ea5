/*
 * Only the log gets the cause; the toast reads the same for every failure.
 */
#include "core/session/SignInError.h"

#include "core/ShellPort.h"
#include "core/text/Translator.h"

void ShowSignInError(const QString& warning) {
    qWarning().noquote() << warning;
    ShellPort::Get().ShowToast(Translator::Translate(TTag::INFORMATION),
                               Translator::Translate(TTag::AUTHENTICATION_ERROR), 3);
    ShellPort::Get().HideLoading();
}
