/*
 * Saves a bug report under a name taken from the device's time, and answers whether every step
 * succeeded.
 */
#include "sandbox/reporting/FileBugReporter.h"

#include <QDir>
#include <QSaveFile>

#include "core/records/Prizes.h"
#include "platform/Settings.h"

void FileBugReporter::Submit(const BugReport& report, Callback<bool> done) {
    const QDir folder(Settings::Get().DataPath("bug-reports"));
    const QString path = folder.filePath(Time::Device().toString("yyyyMMdd-HHmmss-zzz"));
    const std::string text = JsonText(JsonObject({{"email", report.email}, {"description", report.description}}));

    QSaveFile file(path + ".json");
    // The chain stops at the first failure. commit() comes last, so the JSON file appears under
    // its final name only after the picture has been saved.
    done(folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) >= 0 &&
         (report.screenshot.isNull() || report.screenshot.save(path + ".png")) && file.commit());
}
