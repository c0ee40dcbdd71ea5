#pragma once

#include <QFile>

#include "platform/json/Json.h"

/// A file in the data folder's "reports" that grows by one JSON object per line.
class ReportFile {
public:
    /// `name` comes without the extension.
    explicit ReportFile(const QString& name);

    /// The line begins with the "time" and the "type".
    void Append(const char* type, std::initializer_list<JsonField> fields);

private:
    QFile m_File;
};
