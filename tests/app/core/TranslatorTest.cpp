/*
 * Checks the built-in text tables of six languages against each other, then the translator that
 * chooses among them. The fixture writes small tables into a temporary folder, sets the device's
 * language and builds a translator on them, so each expected text can be traced to a line in its
 * constructor. A text is sought in the current language before English, and the key itself stands
 * in when neither has it. The last test runs the whole app to see that a chosen language outlives
 * a restart.
 */
#include <QDir>
#include <QRegularExpression>

#include "core/text/PrizeTexts.h"
#include "core/text/TextTranslation.h"
#include "tests/app/support/AppTest.h"

namespace {

// A table that cannot be opened gives an empty text, which then fails the count of keys.
QString TableOf(const QString& language) {
    QFile file(":/texts/" + language + ".txt");
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sorted and without repeats, so a translation may move or repeat them: "[2] of [1], [2]" gives
// [1] and [2].
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(R"(\[\d\])");
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(TextTablesTest, AllLanguagesHaveTheSameKeysAndPlaceholders) {
// TEXT_KEYS applies this to every key, so three keys would make 0 +1 +1 +1, a count fixed at
// compile time.
#define COUNT_KEY(name) +1
    constexpr int kKeys = 0 TEXT_KEYS(COUNT_KEY);
#undef COUNT_KEY
    TextTable english;
    ReadTextTable(TableOf("English"), english);

    for (const char* language : {"English", "Polish", "Russian", "Spanish", "German", "Portuguese"}) {
        SCOPED_TRACE(language);
        TextTable table;
        ReadTextTable(TableOf(language), table);
        EXPECT_EQ(table.size(), kKeys);
        // A repeated key leaves the size of the table as it is, so the lines are counted as well.
        EXPECT_EQ(TableOf(language).split('\n', Qt::SkipEmptyParts).size(), kKeys) << "a stray or repeated line";
        for (const auto& [tag, text] : table.asKeyValueRange()) {
            EXPECT_NE(text.trimmed(), "") << qPrintable(TagName(tag));
            EXPECT_EQ(Placeholders(text), Placeholders(english.value(tag))) << qPrintable(TagName(tag));
        }
    }
}

// The pattern takes "5 min" but not "5 spins", because no word character may follow the unit.
// Unicode properties let \w cover Cyrillic letters too, which the Russian endings need.
TEST(TextTablesTest, ANumberAndItsUnitStayOnOneLine) {
    // A number, or a placeholder that one fills, then an ordinary space and a unit: the line may break between them.
    static const QRegularExpression apart(
        R"((\d|\[\d\]) (<sprite=\d+>|(s|min|Min|h|hours?|days?|Std|Stunden?|Tagen?|godz|dni|horas?|d[ií]as?|с|мин|ч|час\w*|дн\w*)(?!\w)))",
        QRegularExpression::UseUnicodePropertiesOption);
    for (const char* language : {"English", "Polish", "Russian", "Spanish", "German", "Portuguese"}) {
        for (const QString& line : TableOf(language).split('\n')) {
            const QRegularExpressionMatch match = apart.match(line);
            EXPECT_FALSE(match.hasMatch()) << language << ": \"" << qPrintable(match.captured())
                                           << "\" wants a no-break space in " << qPrintable(line.section(':', 0, 0));
        }
    }
}

/// A translator on small tables of its own.
class TranslatorTest : public testing::Test {
protected:
    TranslatorTest() {
        Write("main/English.txt",
              "RETRY:Retry\nHOME:Home\nBUY:Buy\nTASK_COMPLETED:From [1]\nWELL_WORN:Worn\nRARITY_7:Top");
        // Holds a repeated key, a key in the wrong case, a line without a colon and a text with a
        // colon in it. The file's own name is in lower case, and must still be found for "Polish".
        Write("main/polish.txt", "RETRY:Ponów\n\nRETRY:second\nhome:wrong case\nBUY\nOPEN: OPEN:x\n");
        Write("main/Klingon.txt", "HOME:juH\n");
        Write("fallback/Polish.txt", "RETRY:third\nCLOSE:Zamknij\n");
    }

    void Write(const QString& name, const QByteArray& lines) {
        QFile file(folder.filePath(name));
        // Opening a file for writing does not create its folder.
        QDir().mkpath(QFileInfo(file).path());
        // An ASSERT returns from its function, which a constructor does not allow; this helper
        // does, but its caller goes on.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(lines);
    }

    void Start(const QString& deviceLanguage) {
        device.language = deviceLanguage;
        // The order of the folders is their rank. emplace destroys the previous translator first,
        // so a second Start acts as a restart with the local settings kept.
        translator.emplace(QStringList{folder.filePath("main"), folder.filePath("fallback")});
    }

    // Must stay first: settings takes its path, and members are destroyed in reverse, so the
    // folder goes last.
    QTemporaryDir folder;
    Settings settings{"", folder.path()};
    LocalSettings localSettings;
    FakeDevice device;
    // Built by Start and not with the fixture, since the device's language has to be set before.
    std::optional<Translator> translator;
};

TEST_F(TranslatorTest, TheFirstLineOfAKeyWinsAndEnglishFillsTheGaps) {
    Start("Polish");
    // RETRY stands three times and its first line wins. OPEN is cut at the first colon and keeps
    // its space. HOME and BUY have no valid Polish line and fall to English, and QUIZ is in no
    // table.
    const std::pair<TTag, QString> cases[] = {{TTag::RETRY, "Ponów"}, {TTag::OPEN, " OPEN:x"}, {TTag::CLOSE, "Zamknij"},
                                              {TTag::HOME, "Home"},   {TTag::BUY, "Buy"},      {TTag::QUIZ, "QUIZ"}};
    for (const auto& [tag, text] : cases) EXPECT_EQ(Translator::Translate(tag), text);
}

TEST_F(TranslatorTest, ServerTextsWinWithinTheirLanguageAndReachTheViews) {
    Start("Polish");
    const TextTranslation texts;
    QString shown;
    QObject::connect(&texts, &TextTranslation::changed, [&] { shown = texts.property("RETRY").toString(); });

    Translator::AppendTranslations({
        {AppLanguage::Polish, {{"RETRY", "Jeszcze raz"}, {"both", "oba"}}},
        {AppLanguage::English, {{"CLOSE", "Shut"}, {"HOME", "Start"}, {"both", "-"}, {"one", "One"}}},
    });
    EXPECT_EQ(shown, "Jeszcze raz");
    // CLOSE stays Polish though the server sent an English text, while HOME, with no Polish text,
    // takes the server's English over the built-in one. Built-in keys are found in any case, but
    // "BOTH" does not find the added "both".
    const std::pair<QString, QString> cases[] = {{"retry", "Jeszcze raz"}, {"CLOSE", "Zamknij"}, {"HOME", "Start"},
                                                 {"both", "oba"},          {"one", "One"},       {"BOTH", "BOTH"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Translator::Translate(key), text);

    Translator::SetLanguage(AppLanguage::English);
    // The server sent no English RETRY, so the built-in text shows, and the view hears of the
    // change.
    EXPECT_EQ(shown, "Retry");
}

TEST_F(TranslatorTest, FollowsTheDeviceUntilALanguageIsStored) {
    Start("Polish");
    EXPECT_EQ(Translator::GetLanguageISO(), "PL");
    EXPECT_FALSE(LocalSettings::Has("Lang"));

    // Hebrew has no table here, so English is used and stored. From then on the stored choice
    // beats the device, even when that is Polish again.
    Start("Hebrew");
    EXPECT_EQ(LocalSettings::GetString("Lang"), "English");
    EXPECT_EQ(Translator::GetSystemLanguageISO(), "IW");

    Start("Polish");
    EXPECT_EQ(Translator::GetLanguage(), AppLanguage::English);
}

TEST_F(TranslatorTest, TextsThatComeWithData) {
    Start("Polish");
    EXPECT_EQ(Translator::GetFromTranslations({{"English", "Case"}, {"Polish", "Skrzynia"}}), "Skrzynia");
    // The names of languages are matched by case: "polish" is passed over and English is taken.
    EXPECT_EQ(Translator::GetFromTranslations({{"polish", "Skrzynia"}, {"English", "Case"}}), "Case");
    // Rarities count from 0 but their keys from 1, so 6 reads RARITY_7. Numbers outside give an
    // empty text.
    EXPECT_EQ(Translator::TranslateRarity(6), "Top");
    EXPECT_EQ(Translator::TranslateRarity(7) + Translator::TranslateRarity(-1), "");
    EXPECT_EQ(Translator::TranslateCondition("Well-Worn"), "Worn");
    EXPECT_EQ(Translator::AbbreviateCondition("Well-Worn"), "WW");
    // An unknown spelling is handed back as it came.
    EXPECT_EQ(Translator::AbbreviateCondition("well-worn"), "well-worn");
    EXPECT_EQ(Translator::TranslateCondition("-"), "");
    EXPECT_EQ(Translator::SystemLanguageToISO(AppLanguage::ChineseSimplified), "EN");
    EXPECT_EQ(Translator::GetLanguageFlagSprite("pl"), "resources://flags/PL");
    EXPECT_EQ(Translator::GetLanguageFlagSprite("zz"), "resources://flags/unknown");
    EXPECT_EQ(Utils::GetCoinsRewardTitle("Fyber"), "From FYBER");
    // The small tables lack this title, so its key shows which text was asked for.
    EXPECT_EQ(Utils::GetCoinsRewardTitle("Item Resale"), "ITEM_RESALE_TITLE");
}

using LanguageTest = AppTest;

TEST_F(LanguageTest, TheChoiceLastsAndOneWithoutATableIsRefused) {
    Launch();
    Translator::SetLanguage(AppLanguage::German);
    // Refused with an error toast. German must still be the choice after the restart, so a refusal
    // may not touch what is stored.
    Translator::SetLanguage(AppLanguage::Thai);
    WaitUntil([] { return Toast() == Translator::Translate(TTag::ERROR); });

    Launch();
    EXPECT_EQ(Translator::GetLanguage(), AppLanguage::German);
}

}  // namespace
