/*
 * Stores JSON objects as files in the data folder, where a failed read gives an empty object and a
 * failed write only a warning.
 */
#include "platform/backend/PrivateFile.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

#include "platform/Settings.h"

json::object ReadPrivateFile(const QString& name) {
    QFile file(Settings::Get().DataPath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return TryFromJsonText<json::object>(file.readAll().toStdString()).value_or(json::object());
}

void WritePrivateFile(const QString& name, const json::object& contents) {
    QDir().mkpath(Settings::Get().dataFolder);
    QSaveFile file(Settings::Get().DataPath(name));
    // The permissions come before the contents, so that these do not go into a file with wider
    // ones. A failed step skips `commit`, and `QSaveFile` then leaves the old file in place.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(QByteArray::fromStdString(JsonText(contents))) >= 0 && file.commit();
    if (!written) qWarning().noquote() << "[Backend] Cannot write" << file.fileName() + ':' << file.errorString();
}

void RemovePrivateFile(const QString& name) {
    QFile::remove(Settings::Get().DataPath(name));
}
