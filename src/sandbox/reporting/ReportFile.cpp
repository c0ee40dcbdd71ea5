/*
 * Opens a report file for appending, so that lines from earlier runs stay, and writes each record
 * as one line of JSON.
 */
#include "sandbox/reporting/ReportFile.h"

#include <QDir>

#include "platform/Settings.h"
#include "platform/runtime/FrameLoop.h"

ReportFile::ReportFile(const QString& name) : m_File(Settings::Get().DataPath("reports/" + name + ".jsonl")) {
    // Opening for append creates a missing file, but not a missing folder.
    QDir().mkpath(QFileInfo(m_File).path());
    if (!m_File.open(QFile::Append | QFile::Unbuffered)) {
        qWarning().noquote() << "[Sandbox] Could not open" << m_File.fileName() + ':' << m_File.errorString();
    }
}

void ReportFile::Append(const char* type, std::initializer_list<JsonField> fields) {
    // After a failed open, which the constructor has logged, records are dropped silently.
    if (!m_File.isOpen()) return;
    json::object line = JsonObject({{"time", Time::Device().toString(Qt::ISODateWithMs)}, {"type", type}});
    for (const JsonField& field : fields) line[field.key] = field.value;
    m_File.write(QByteArray::fromStdString(JsonText(line) + '\n'));
}
