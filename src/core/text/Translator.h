#pragma once

#include <map>
#include <vector>

#include "core/records/Quiz.h"
#include "core/text/Fill.h"
#include "core/text/Languages.h"
#include "core/text/TextTable.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Component.h"

/// Gives every text in the chosen language. The server's texts win over the built-in ones, and English fills the gaps.
class Translator : public Component, public Singleton<Translator> {
    Q_OBJECT

public:
    using Translation = ::Translation;
    using ServerTexts = std::map<AppLanguage, OrderedMap<QString>>;

    /// Reads the tables, which are named by their language, from each folder in turn. The first text of a key wins.
    explicit Translator(const QStringList& folders = {":/texts", ":/texts/fallback"});

    static QString Translate(TTag tag);
    /// With the values in place of "[1]", "[2]" and so on.
    template <class... Values>
    static QString Translate(TTag tag, const Values&... values) {
        return Fill(Translate(tag), values...);
    }
    /// A key that comes as text. Without a text of its own it comes back unchanged.
    static QString Translate(const QString& key);
    static QString Translate(const RemoteTranslation& text) { return text.Get(GetLanguage()); }
    static QString TranslateUpper(TTag tag);
    static QString GetFromTranslations(const std::vector<Translation>& translations);

    static QString TranslateRarity(int rarity);
    /// A skin's wear, such as "Factory New".
    static QString TranslateCondition(const QString& wear);
    static QString AbbreviateCondition(const QString& wear);

    static AppLanguage GetLanguage();
    /// Refuses, with a toast, a language that has no built-in table.
    static void SetLanguage(AppLanguage language);
    /// Replaces the server's texts.
    static void AppendTranslations(ServerTexts texts);

    // Two-letter codes, in upper case
    static QString SystemLanguageToISO(AppLanguage language);
    static QString GetLanguageISO();
    static QString GetSystemLanguageISO();
    /// The "resources://" address of the flag for a two-letter code.
    static QString GetLanguageFlagSprite(const QString& code);

    // The quiz's questions, in TranslatorQuiz.cpp
    static bool IsQuizInitialized();
    /// From the file cache while its checksum is the server config's, and else from the server.
    static void InitializeQuiz(Callback<bool> callback);
    static void DeinitializeQuiz(bool removeCache);
    /// Where it can, one of today's, of another type than the last, and not excluded. Nothing when the difficulty has
    /// none.
    static std::optional<QuizQuestion> GetQuestion(const QString& difficulty, const QStringList& excluded);

Q_SIGNALS:
    /// The language or the server's texts have changed.
    void changed();

private:
    void ReadTables(const QString& folder);
    const QString* FindServerText(AppLanguage language, const QString& key) const;
    const QString* FindText(AppLanguage language, TTag tag) const;

    AppLanguage m_ChosenLanguage = AppLanguage::English;
    std::map<AppLanguage, TextTable> m_TranslationsDics;
    ServerTexts m_AppendedTranslationsDics;
    std::optional<QuizSet> m_QuizConfig;
    QString m_LatestQuestionCategory;
};

/// Upper case for all but our markup's tags.
QString ToUpperKeepingMarkup(const QString& text);
