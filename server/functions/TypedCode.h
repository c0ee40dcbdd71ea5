#pragma once

#include <QRegularExpression>

namespace server {

/// The key under which a code is kept, whatever its case and the blanks around it. Nothing for a text that is no code.
inline std::optional<QString> CodeKey(const QString& typed) {
    static const QRegularExpression form(R"(\A[A-Z0-9_-]{1,64}\z)");
    const QString key = typed.trimmed().toUpper();
    return form.match(key).hasMatch() ? std::optional(key) : std::nullopt;
}

}  // namespace server
