/*
 * Converts between tags and their names and reads the lines of a language table. The number of a
 * tag is used as its position in `TEXT_KEYS`, so the enum has to keep that order.
 */
#include "core/text/TextTable.h"

#include <QDebug>

namespace {

const QStringList& TagNames() {
// Each key turns into its name and a space; the literals join into one string, which is then
// split.
#define TEXT_KEY_NAME(name) #name " "
    static const QStringList names = QString(TEXT_KEYS(TEXT_KEY_NAME)).split(' ', Qt::SkipEmptyParts);
#undef TEXT_KEY_NAME
    return names;
}

}  // namespace

const QString& TagName(TTag tag) {
    return TagNames().at(int(tag));
}

std::optional<TTag> ParseTag(const QString& name) {
    static const auto tags = [] {
        QHash<QString, TTag> byName;
        for (int value = 0; value < TagNames().size(); ++value) byName.insert(TagNames().at(value), TTag(value));
        return byName;
    }();
    const auto tag = tags.constFind(name);
    return tag == tags.cend() ? std::nullopt : std::optional(*tag);
}

void ReadTextTable(const QString& lines, TextTable& table) {
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
        // Only the first colon separates, so a text may hold more of them: "RETRY:Wait: 5" gives
        // "Wait: 5".
        const qsizetype colon = line.indexOf(':');
        const auto tag = colon < 0 ? std::nullopt : ParseTag(line.left(colon));
        if (!tag) {
            qWarning().noquote() << "[Translator] TTag not found for line: " + line;
        } else if (!table.contains(*tag)) {
            table.insert(*tag, line.mid(colon + 1));
        }
    }
}
