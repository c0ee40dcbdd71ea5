/*
 * Validates nicknames, drops blocked words from display names and compares names for a search.
 * `SearchForm` gives the reduced form of a text ahead of time, so it has to keep the same
 * characters as `CheckStringsMatch` does.
 */
#include "core/text/Names.h"

#include <QRegularExpression>

#include "core/backend/RemoteConfig.h"

namespace Utils {

bool ValidateRobloxNickname(const QString& name) {
    // Three to twenty word characters with at most one underscore, which is neither first nor
    // last: "ab_c" passes, "_abc" and "a_b_c" do not.
    static const QRegularExpression valid(R"(\A(?=[^_]+_?[^_]+\z)\w{3,20}\z)");
    return valid.match(name).hasMatch();
}

QString FilterDisplayName(QString name, const QStringList& phrases) {
    static const QRegularExpression ends(R"(\A[ |]+|[ |]+\z)");
    for (const QString& phrase : phrases) {
        QStringList words = name.split(' ');
        words.removeIf([&](const QString& word) { return word.contains(phrase, Qt::CaseInsensitive); });
        // A phrase that would drop every word is passed over, while the others still count. Bars
        // and spaces left at the ends go too: "Bob | shop.com" without "shop" becomes "Bob".
        if (!words.isEmpty()) name = words.join(' ').remove(ends);
    }
    return name;
}

QString FilterDisplayName(const QString& name) {
    const auto phrases = RemoteConfig::GetObject<QStringList>("DisplayNameAbandonedPhrases");
    return phrases && !name.isEmpty() ? FilterDisplayName(name, *phrases) : name;
}

bool CheckStringsMatch(QString search, QString option, bool toLower, bool trimNonAlphaNumericalChars) {
    for (QString* text : {&search, &option}) {
        if (toLower) *text = std::move(*text).toLower();
        if (trimNonAlphaNumericalChars)
            text->removeIf([](QChar c) { return c.unicode() > 127 || !c.isLetterOrNumber(); });
    }
    // An empty search matches everything, also when trimming has emptied it.
    return search.isEmpty() || option.contains(search);
}

std::string SearchForm(QStringView text) {
    std::string form;
    form.reserve(size_t(text.size()));
    AppendSearchForm(form, text);
    return form;
}

void AppendSearchForm(std::string& form, QStringView text) {
    for (const QChar each : text) {
        // The market's thousands of names are nearly all ASCII, which needs no lookup.
        char16_t c = each.unicode();
        // Lowering comes before the ASCII test because a few other characters turn into ASCII
        // letters, such as the Kelvin sign into "k".
        c = c >= 0x80 ? each.toLower().unicode() : c >= 'A' && c <= 'Z' ? char16_t(c + 'a' - 'A') : c;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) form += char(c);
    }
}

}  // namespace Utils
