/*
 * Loads the quiz set once and then picks questions from it in memory. InitializeQuiz takes the set
 * from the file cache when it still matches the server config's checksum, and otherwise asks a
 * server function and caches the answer. GetQuestion needs a loaded set; it narrows a difficulty's
 * questions by day, last type and exclusion, and loosens these rules when nothing is left.
 */
#include <QRandomGenerator>

#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/Crypto.h"
#include "core/util/Scenes.h"
#include "core/web/Web.h"
#include "platform/Settings.h"

namespace {

using Questions = std::vector<const QuizQuestion*>;

// The variant's name keeps the sets of the two editions apart in the one cache.
QString CacheKey() {
    return "translator://Quiz_" + Utils::GetAppVariantName();
}

std::optional<QString> Decrypt(const QString& config) {
    return Utils::DecryptAES(config, Settings::Get().quizKey);
}

/// Nothing unless it is a set with at least one difficulty.
std::optional<QuizSet> Parse(const std::optional<QString>& text) {
    auto set = text ? TryFromJsonText<QuizSet>(text->toStdString()) : std::nullopt;
    if (set && set->empty()) set.reset();
    return set;
}

/// Nothing when the server has another set by now.
std::optional<QuizSet> ReadCachedSet() {
    // The fallback of 7776000 seconds is 90 days.
    const auto cached = Web::GetCache(CacheKey(), RemoteConfig::GetLong("QuizCacheTimeMax", 7776000));
    if (!cached) return std::nullopt;

    const auto text = Decrypt(QString::fromUtf8(*cached));
    auto set = Parse(text);
    if (!set) {
        // An entry that cannot be decrypted or parsed would fail again at the next start, so it is
        // deleted. One with an outdated checksum is only passed over.
        Web::RemoveCache(CacheKey());
        return std::nullopt;
    }
    const auto checksum = Utils::GetConfigValue<QString>("QuizChecksum");
    // The checksum covers the decrypted JSON, not the ciphertext that lies in the cache.
    const QString digest = Utils::MD5(*text);
    qInfo().noquote() << "[Translator] Checking quiz checksums:" << checksum << "vs" << digest;
    if (digest != checksum) set.reset();
    return set;
}

/// The questions of each type take turns, day by day.
Questions OnOfferToday(const Questions& all) {
    OrderedMap<Questions> byType;
    for (const QuizQuestion* question : all) byType[question->type].push_back(question);

    const qint64 days = RemoteConfig::GetLong("QuizModuloDays", 6);
    const int today = Utils::GetDateTime().date().dayOfYear();
    Questions offered;
    for (const auto& [type, group] : byType) {
        for (int place = 0; place < std::ssize(group); ++place) {
            // With 6 days and day 100 of the year, 100 % 6 is 4, so places 4, 10, 16 and so on are
            // offered, and a type with four questions or fewer offers none. The case of 0 days
            // avoids a division by zero.
            if (days == 0 ? place == today : place % days == today % days) offered.push_back(group[place]);
        }
    }
    return offered;
}

}  // namespace

bool Translator::IsQuizInitialized() {
    return instance && instance->m_QuizConfig;
}

void Translator::InitializeQuiz(Callback<bool> callback) {
    if (!IsQuizInitialized()) Get().m_QuizConfig = ReadCachedSet();
    if (IsQuizInitialized()) return callback(true);

    const auto answered = [callback](Functions::Code code, const json::object& answer) {
        const auto config = Field<QString>(answer, "config");
        if (auto set = code == Functions::Code::SUCCESS ? Parse(Decrypt(config)) : std::nullopt) {
            Get().m_QuizConfig = std::move(set);
            // The text is cached as it came, still encrypted, because ReadCachedSet decrypts what
            // it reads.
            Web::ProcessCache(CacheKey(), config.toUtf8());
        }
        // Reports the state and not this one answer: after a failed call it is still true if an
        // overlapping call has filled the set.
        callback(IsQuizInitialized());
    };
    Functions::Call("getQuizConfig", {}, {instance, answered});
}

void Translator::DeinitializeQuiz(bool removeCache) {
    Get().m_QuizConfig.reset();
    if (removeCache) Web::RemoveCache(CacheKey());
}

std::optional<QuizQuestion> Translator::GetQuestion(const QString& difficulty, const QStringList& excluded) {
    const auto* listed = IsQuizInitialized() ? instance->m_QuizConfig->find(difficulty) : nullptr;
    if (!listed || listed->empty()) return std::nullopt;

    Questions all;
    for (const QuizQuestion& question : *listed) all.push_back(&question);
    Questions pool = OnOfferToday(all);
    qInfo().noquote() << "[QuizTab] Excluded questions:" << excluded.join(", ");
    qInfo() << "[QuizTab] Questions available before sorting:" << all.size();
    qInfo() << "[Quiz] Questions available after modulo days:" << pool.size();

    QString& latestType = instance->m_LatestQuestionCategory;
    const auto isFresh = [&](const QuizQuestion* question) { return !excluded.contains(question->id); };
    std::erase_if(pool,
                  [&](const QuizQuestion* question) { return question->type == latestType || !isFresh(question); });
    // First the rules of the day and the last type are given up, then the exclusions too. `all` is
    // not empty here, so `bounded` below gets at least 1.
    if (pool.empty()) std::ranges::copy_if(all, std::back_inserter(pool), isFresh);
    if (pool.empty()) pool = all;

    const QuizQuestion& picked = *pool[QRandomGenerator::global()->bounded(int(pool.size()))];
    latestType = picked.type;
    return picked;
}
