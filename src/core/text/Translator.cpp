/*
 * Finds texts in the chosen language, then in English, and for a tag or key without a text gives
 * back its name. Texts from the server go before the built-in ones, which are read from the
 * folders at construction. A new language or new server texts emit `changed`, so that views can
 * read their texts again. Without an instance the language counts as English and no table is
 * searched.
 */
#include "core/text/Translator.h"

#include <algorithm>
#include <array>

#include <QDir>
#include <QRegularExpression>

#include "core/ShellPort.h"
#include "core/web/Pictures.h"
#include "platform/device/Device.h"
#include "platform/device/LocalSettings.h"

namespace {

constexpr auto kLanguageSetting = "Lang";

/// In the order of `AppLanguage`. "BY", "IW" and "IN" are not the standard codes, but those that our data uses.
constexpr std::array kLanguageCodes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
                                    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
                                    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
// The number of a language is its index in this array, so the codes have to end just before
// `ChineseSimplified`. `SystemLanguageToISO` gives "EN" for values past the end.
static_assert(kLanguageCodes.size() == size_t(AppLanguage::ChineseSimplified));

constexpr std::array kRarities{TTag::RARITY_1, TTag::RARITY_2, TTag::RARITY_3, TTag::RARITY_4,
                               TTag::RARITY_5, TTag::RARITY_6, TTag::RARITY_7};

struct Condition {
    const char* name;
    const char* abbreviation;
    TTag tag;
};
constexpr Condition kConditions[] = {{"Factory New", "FN", TTag::FACTORY_NEW},
                                     {"Minimal Wear", "MW", TTag::MINIMAL_WEAR},
                                     {"Field-Tested", "FT", TTag::FIELD_TESTED},
                                     {"Well-Worn", "WW", TTag::WELL_WORN},
                                     {"Battle-Scarred", "BS", TTag::BATTLE_SCARRED}};

// Matches the full English name, letter case included. The result points into the constant table
// and stays valid.
const Condition* FindCondition(const QString& wear) {
    const auto found = std::ranges::find_if(kConditions, [&](const Condition& known) { return wear == known.name; });
    return found == std::end(kConditions) ? nullptr : found;
}

/// An item without wear has a dash in its place.
QString WithoutDash(const QString& wear) {
    return wear == "-" ? QString() : wear;
}

}  // namespace

Translator::Translator(const QStringList& folders) {
    // Earlier folders win, because `ReadTextTable` keeps a text that is already in the table.
    for (const QString& folder : folders) ReadTables(folder);

    // A saved choice goes before the device's language. Either one counts only if it has a table,
    // so the tables have to be read first.
    const auto language = ParseLanguage(LocalSettings::GetString(kLanguageSetting, Device::Get().Language()));
    if (language && m_TranslationsDics.contains(*language)) {
        m_ChosenLanguage = *language;
    } else {
        // Replaces a setting that cannot be used by the language that is in use. A device language
        // that was accepted is not saved here.
        LocalSettings::SetString(kLanguageSetting, LanguageName(m_ChosenLanguage));
    }
}

void Translator::ReadTables(const QString& folder) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        // The file name tells the language: "english.txt" fills the English table. Files with
        // other names are skipped.
        const auto language = ParseLanguage(entry.completeBaseName(), Qt::CaseInsensitive);
        if (QFile file(entry.filePath()); language && file.open(QFile::ReadOnly)) {
            // Opening a file creates the table even if no line in it is usable, and a language
            // with a table can be chosen.
            ReadTextTable(QString::fromUtf8(file.readAll()), m_TranslationsDics[*language]);
        }
    }
}

// The pointer leads into the server's texts, which `AppendTranslations` replaces, so callers copy
// the text at once and do not keep the pointer.
const QString* Translator::FindServerText(AppLanguage language, const QString& key) const {
    const auto texts = m_AppendedTranslationsDics.find(language);
    return texts == m_AppendedTranslationsDics.end() ? nullptr : texts->second.find(key);
}

const QString* Translator::FindText(AppLanguage language, TTag tag) const {
    // A server text under the name of a tag overrides the built-in one in the same language.
    if (const QString* text = FindServerText(language, TagName(tag))) return text;
    const auto table = m_TranslationsDics.find(language);
    if (table == m_TranslationsDics.end()) return nullptr;
    const auto text = table->second.constFind(tag);
    return text == table->second.cend() ? nullptr : &*text;
}

QString Translator::Translate(TTag tag) {
    // Both sources are tried in the chosen language before English, so a built-in text in that
    // language beats an English one from the server.
    for (const AppLanguage language : {GetLanguage(), AppLanguage::English}) {
        if (const QString* text = instance ? instance->FindText(language, tag) : nullptr) return *text;
    }
    return TagName(tag);
}

QString Translator::Translate(const QString& key) {
    // A key that is a tag's name in any letter case takes the tag's way; others are looked up as
    // written, in the server's texts alone.
    if (const auto tag = ParseTag(key.toUpper())) return Translate(*tag);
    for (const AppLanguage language : {GetLanguage(), AppLanguage::English}) {
        if (const QString* text = instance ? instance->FindServerText(language, key) : nullptr) return *text;
    }
    return key;
}

QString Translator::TranslateUpper(TTag tag) {
    return ToUpperKeepingMarkup(Translate(tag));
}

QString Translator::GetFromTranslations(const std::vector<Translation>& translations) {
    for (const AppLanguage language : {GetLanguage(), AppLanguage::English}) {
        // Entries are matched by the language's name, such as "English", not by its code. With
        // neither language present the result is empty.
        const auto entry = std::ranges::find(translations, LanguageName(language), &Translation::lang);
        if (entry != translations.end()) return entry->translation;
    }
    return {};
}

QString Translator::TranslateRarity(int rarity) {
    // A negative rarity becomes a huge `size_t`, so one comparison checks both ends. Rarity 0
    // gives `RARITY_1`, and 7 gives an empty text.
    return size_t(rarity) < kRarities.size() ? Translate(kRarities[rarity]) : QString();
}

QString Translator::TranslateCondition(const QString& wear) {
    const Condition* condition = FindCondition(wear);
    // A wear that is not in the table is shown as it came, except for the dash, which becomes
    // empty.
    return condition ? Translate(condition->tag) : WithoutDash(wear);
}

QString Translator::AbbreviateCondition(const QString& wear) {
    const Condition* condition = FindCondition(wear);
    return condition ? condition->abbreviation : WithoutDash(wear);
}

AppLanguage Translator::GetLanguage() {
    return instance ? instance->m_ChosenLanguage : AppLanguage::English;
}

void Translator::SetLanguage(AppLanguage language) {
    Translator& self = Get();
    // Without a table the old language stays, and the toast is still in that language.
    if (!self.m_TranslationsDics.contains(language)) {
        return ShellPort::Get().ShowToast(Translate(TTag::INFORMATION), Translate(TTag::ERROR), 3);
    }
    self.m_ChosenLanguage = language;
    LocalSettings::SetString(kLanguageSetting, LanguageName(language));
    // Listeners may read their texts during the signal, so the new language has to be in place
    // before it.
    Q_EMIT self.changed();
}

void Translator::AppendTranslations(ServerTexts texts) {
    // Replaces the earlier server texts as a whole; nothing is merged.
    Get().m_AppendedTranslationsDics = std::move(texts);
    Q_EMIT Get().changed();
}

QString Translator::SystemLanguageToISO(AppLanguage language) {
    return size_t(language) < kLanguageCodes.size() ? kLanguageCodes[size_t(language)] : "EN";
}

QString Translator::GetLanguageISO() {
    return SystemLanguageToISO(GetLanguage());
}

QString Translator::GetSystemLanguageISO() {
    // A device language that no name matches becomes `Unknown`, which lies past the codes and
    // gives "EN".
    return SystemLanguageToISO(ParseLanguage(Device::Get().Language()).value_or(AppLanguage::Unknown));
}

QString Translator::GetLanguageFlagSprite(const QString& code) {
    const QString flag = BuiltInPictureUrl("flags/" + code.toUpper());
    // An empty address means that there is no picture for this code.
    return flag.isEmpty() ? BuiltInPictureUrl("flags/unknown") : flag;
}

QString ToUpperKeepingMarkup(const QString& text) {
    // Tags keep their case, since their names and values may depend on it: "<color=red>hi</color>"
    // becomes "<color=red>HI</color>".
    static const QRegularExpression tags("</?[a-z]+(=[^<>]*)?>");
    QString upper;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        upper += text.sliced(position, tag.capturedStart() - position).toUpper() + tag.captured();
        position = tag.capturedEnd();
    }
    // What follows the last tag, or the whole text when it has none.
    return upper + text.sliced(position).toUpper();
}
