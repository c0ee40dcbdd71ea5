/*
 * Shows the bug report form with a prefilled text and a picture of the app, then hands the report
 * to BugReporter. m_Sending stays set from Submit() until the answer arrives, so a second tap
 * cannot send the report twice. The form closes on success and stays open on failure, which lets
 * the user try again.
 */
#include "shell/device/BugReportSheet.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "platform/sdk/BugReporter.h"
#include "shell/overlays/InfoToast.h"

namespace {

QImage TakeScreenshot() {
    // With no window, value(0) is null and the report goes without a picture.
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    return window ? window->grabWindow() : QImage();
}

}  // namespace

void BugReportSheet::Show(const QString& description, QImage screenshot) {
    m_Description = description;
    m_Screenshot = std::move(screenshot);
    SetOpened(true);
}

void BugReportSheet::Submit(const QString& email, const QString& description) {
    if (m_Sending || !IsOpened()) return;
    m_Sending = true;
    BugReporter::Get().Submit({email.trimmed(), description, m_Screenshot}, {this, &BugReportSheet::Submitted});
}

void BugReportSheet::Submitted(bool success) {
    m_Sending = false;
    if (success) Close();
    InfoToast::Inform(success ? TTag::BUG_REPORT_THANKS : TTag::CONNECTION_ERROR_DESCRIPTION);
}

bool BugReportSheet::OnBackKey() {
    Close();
    return true;
}

void Utils::ShowBugReportSheet() {
    QString description = Translator::Translate(TTag::SR_BUG_REPORTER_DEFAULT_TEXT, SessionManager::GetUserID());
    // The picture is taken before Show() runs, so the form it opens is not in it.
    BugReportSheet::Get().Show(description.replace("<br>", "\n"), TakeScreenshot());
}
