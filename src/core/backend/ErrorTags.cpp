/*
 * Sorts an error tag into a raw text, a translated toast, a dialog of the shell or the general
 * server error.
 */
#include "core/backend/ErrorTags.h"

#include "core/ShellPort.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"

namespace {

constexpr QLatin1String kRawText{"RAW_TEXT:"};

void Toast(const QString& text, float seconds) {
    ShellPort::Get().ShowToast(Translator::Translate(TTag::ERROR), text, seconds);
}

QString ServerErrorText() {
    return Translator::Translate(TTag::SERVER_ERROR, Utils::GetSupportEmail());
}

}  // namespace

void PresentErrorTag(const QString& tag) {
    // "RAW_TEXT:Sold out" is shown as "Sold out", without translation.
    if (tag.startsWith(kRawText)) return Toast(QString(tag).remove(kRawText), 3);
    const QString text = Translator::Translate(tag);
    // A translation equal to its tag means that the tag is unknown, so the general text is shown
    // instead.
    if (text == tag) return Toast(ServerErrorText(), 3);
    if (tag == "USER_NOT_AVAILABLE_TO_TRADE") return ShellPort::Get().ShowTradeProblem();
    if (tag == "ACCOUNT_BANNED") return ShellPort::Get().ShowAccountLocked();
    Toast(tag == "SERVER_ERROR" ? ServerErrorText() : text, 5);
}
