/*
 * Checks the small helpers for texts, names, addresses, encryption and masking against fixed
 * examples. Most tests walk a table whose rows sit on either side of a limit, so a changed row
 * means a changed rule. Apart from the random strings and the encrypted text, each result is fully
 * determined by its input.
 */
#include <QRegularExpression>
#include <boost/json/parse.hpp>

#include "core/analytics/Masking.h"
#include "core/text/Formatting.h"
#include "core/text/Names.h"
#include "core/text/PrizeTexts.h"
#include "core/text/Translator.h"
#include "core/util/Crypto.h"
#include "core/util/Random.h"
#include "core/web/Urls.h"
#include "tests/app/support/AppTest.h"
#include "ui/Markup.h"

namespace {

constexpr qint64 kMinute = 60, kHour = 3600, kDay = 86400;

TEST(FormattingTest, Durations) {
    // Spans are cut, not rounded: one second short of 8 days is still "7d 23h". At 8 days and 2
    // hours the usual form drops the hours. The brief form shows the largest unit alone and never
    // less than "1m", even for zero or a negative span.
    const struct {
        qint64 seconds;
        QString usual, withSeconds, brief;
    } cases[] = {
        {8 * kDay + 2 * kHour, "8d", "8d 02h 00m 00s", "8d"},
        {8 * kDay - 1, "7d 23h", "7d 23h 59m 59s", "7d"},
        {kDay + 5 * kMinute, "1d 00h", "1d 00h 05m 00s", "1d"},
        {kHour + 59 * kMinute + 3, "01h 59m", "01h 59m 03s", "01h"},
        {kMinute, "01m 00s", "01m 00s", "01m"},
        {7, "07s", "07s", "1m"},
        {0, "0s", "0s", "1m"},
        {-2 * kDay, "0s", "0s", "1m"},
    };
    for (const auto& [seconds, usual, withSeconds, brief] : cases) {
        EXPECT_EQ(Utils::GetReadableTimeSpan(seconds), usual);
        EXPECT_EQ(Utils::GetReadableTimeSpan(seconds, true), withSeconds);
        EXPECT_EQ(Utils::GetReadableShortTimeSpan(seconds), brief);
    }
}

TEST(FormattingTest, LargeNumbersRoundHalfToEvenWithinTheirUnit) {
    // Halves go to the even neighbour: 1500 and 2500 both give "2k", while 2501 gives "3k". The
    // unit is picked before rounding, so 999,999 becomes "1,000k" and not "1m". INT64_MAX, about
    // 9.2 times 10 to the 18th, has a unit without a letter.
    const std::pair<qint64, QString> cases[] = {
        {-12345, "-12,345"}, {999, "999"},      {1000, "1k"},          {1499, "1k"},
        {1500, "2k"},        {2500, "2k"},      {2501, "3k"},          {10'000, "10k"},
        {999'999, "1,000k"}, {2'500'000, "2m"}, {3'500'000'000, "4b"}, {INT64_MAX, "9"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::AbbreviateLargeNumber(number), text);
}

TEST(FormattingTest, FlagsAndSigns) {
    EXPECT_EQ(Utils::IsoCountryCodeToFlagEmoji("pl"), "🇵🇱");
    EXPECT_EQ(Utils::ProcessPayoutName("80 Robux", true), "80 <sprite=15> <color=#52E240>R$</color>");
    // Text around the replaced word is escaped, so a "<b>" in a name is shown and not obeyed as
    // markup.
    EXPECT_EQ(Utils::ProcessPayoutName("<b>Robux", false), Literal("<b>") + "<sprite=15> <color=#FFFFFF>R$</color>");
    EXPECT_EQ(Utils::GetPayoutTypeIcon("Steam"), "resources://PayoutTypes/steam");
    EXPECT_EQ(Utils::GetPayoutTypeIcon("cheque"), "");
    EXPECT_EQ(ToUpperKeepingMarkup("win <color=#ffcc00>żółć</color><br>5 <sprite=0>"),
              "WIN <color=#ffcc00>ŻÓŁĆ</color><br>5 <sprite=0>");
}

TEST(NamesTest, RobloxNames) {
    for (const char* name : {"abc", "a_1", "abcdefghij0123456789"}) {
        EXPECT_TRUE(Utils::ValidateRobloxNickname(name)) << name;
    }
    // Names have 3 to 20 letters and digits with at most one underscore, which may not stand at
    // either end. "abc\n" is here because a "$" in a regular expression also matches before a
    // final line break.
    for (const char* name : {"", "ab", "_abc", "abc_", "a_b_c", "a bc", "abc\n", "abcdefghij0123456789x"}) {
        EXPECT_FALSE(Utils::ValidateRobloxNickname(name)) << name;
    }
}

TEST(NamesTest, BlockedWordsAreDroppedUnlessNothingWouldBeLeft) {
    // A word that contains a blocked part is dropped whole, and bars left at the ends go with it,
    // while inner blanks stay. If every word is blocked the first one is kept, as in "bet4u
    // x.example".
    const std::pair<QString, QString> cases[] = {
        {"Kim | SKINS.example", "Kim"}, {"skins.example", "skins.example"}, {"| Kim  Lee |", "Kim  Lee"},
        {"bet4u Kim x.example", "Kim"}, {"bet4u x.example", "bet4u"},
    };
    for (const auto& [name, kept] : cases) EXPECT_EQ(Utils::FilterDisplayName(name, {".example", "bet"}), kept);
}

TEST(NamesTest, SearchMatching) {
    EXPECT_TRUE(Utils::CheckStringsMatch("wasp ember", "Wasp | Ember™", true, true));
    // The texts differ both in case and in the bar, so turning off either flag is enough to break
    // the match.
    EXPECT_FALSE(Utils::CheckStringsMatch("wasp ember", "Wasp | Ember", true, false));
    EXPECT_FALSE(Utils::CheckStringsMatch("wasp ember", "Wasp | Ember", false, true));
    // With both flags on, nothing remains of "é|", so it matches the empty text.
    EXPECT_TRUE(Utils::CheckStringsMatch("é|", "", true, true));
}

TEST(UrlsTest, OnlyAbsoluteWebAddressesAreValid) {
    // Placeholders in braces are accepted although they are not legal in a finished address. The
    // second argument demands https.
    EXPECT_TRUE(Utils::ValidateURL("https://a.example/{uid}?lang={lang}", true));
    EXPECT_TRUE(Utils::ValidateURL("http://127.0.0.1:8080", false));
    EXPECT_FALSE(Utils::ValidateURL("http://a.example", true));
    for (const char* url : {"", "a.example/x", "https:", "https:///x", "https://a b/", "file:///etc/passwd"}) {
        EXPECT_FALSE(Utils::ValidateURL(url, false)) << url;
    }
}

TEST(UrlsTest, TradeLinks) {
    EXPECT_TRUE(Utils::ValidateSteamTradeURL("https://a.example/new/?partner=12&token=aB-c"));
    EXPECT_FALSE(Utils::ValidateSteamTradeURL("http://a.example/new/?partner=12&token=aB-c"));
    EXPECT_FALSE(Utils::ValidateSteamTradeURL("https://a.example/new/?partner=12"));

    // The query may be percent-encoded as a whole, as when the link was itself passed as a
    // parameter.
    const auto params = Utils::GetTradeURLParams("https://a.example/new/%3Fpartner%3D12%26token%3DaB-c");
    ASSERT_TRUE(params);
    EXPECT_EQ(params->partner, "12");
    EXPECT_EQ(params->token, "aB-c");
    EXPECT_FALSE(Utils::GetTradeURLParams("https://a.example/?partner=12&token="));
    EXPECT_FALSE(Utils::GetTradeURLParams("?partner=12&token=a"));
}

TEST(CryptoTest, DigestsAreOfTheUtf8Bytes) {
    // The four letters take two bytes each in UTF-8, so hashing eight bytes gives this digest;
    // another encoding would give a different one.
    EXPECT_EQ(Utils::MD5("żółć"), "c48d1fc5c77638bda0e045b39e973e13");
    EXPECT_EQ(Utils::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CryptoTest, AesReadsWhatOthersWroteAndRefusesTheRest) {
    const QString key = "0123456789abcdef0123456789abcdef";
    const QString fromOpenSslTool = "QUJDREVGR0hJSktMTU5PUJazVOszR6x6XYCtwEdir9I=";
    EXPECT_EQ(Utils::DecryptAES(fromOpenSslTool, key), "żółć");

    // Sixteen bytes fill an AES block exactly, the edge case for padding.
    const QString encrypted = Utils::EncryptAES("sixteen bytes ok", key).value();
    EXPECT_EQ(Utils::DecryptAES(encrypted, key), "sixteen bytes ok");
    // The same text and key give a different result each time, so encrypted texts must not be
    // compared to see whether their contents are equal.
    EXPECT_NE(Utils::EncryptAES("sixteen bytes ok", key), encrypted);

    EXPECT_FALSE(Utils::DecryptAES(fromOpenSslTool, key.toUpper()));
    EXPECT_FALSE(Utils::EncryptAES("text", "short key"));
    // The last one is cut to 28 base64 characters, which is 21 bytes and no whole number of
    // 16-byte blocks.
    for (const QString& broken : QStringList{"", "AAAA", '!' + fromOpenSslTool, fromOpenSslTool.left(28)}) {
        EXPECT_FALSE(Utils::DecryptAES(broken, key)) << qPrintable(broken);
    }
}

TEST(CryptoTest, RandomStringsUseEveryLetterAndDigitAndNothingElse) {
    const QString text = Utils::GenerateRandomString(5000);
    EXPECT_TRUE(text.contains(QRegularExpression("^[A-Za-z0-9]{5000}$")));
    // 26 + 26 + 10 characters. With even draws, the chance that 5000 of them miss one is far below
    // one in a billion billion.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 62);
}

TEST(MaskingTest, HidesTokensAndCodesAtAnyDepth) {
    EXPECT_EQ(MaskSecrets("https://a.example/?token=aB-c_1&partner=12"), "https://a.example/?token=***&partner=12");
    EXPECT_EQ(MaskSecrets("https://b.example/?link=x%3Fpartner%3D1%26token%3DaB"),
              "https://b.example/?link=x%3Fpartner%3D1%26token%3D***");
    // A "code" is masked even when it is a number, and becomes a string. The key must match whole,
    // so "errorCode" keeps its 7.
    EXPECT_EQ(MaskSecrets("", json::parse(R"({"items":[{"code":1234,"url":"?token=x"}],"errorCode":7})")),
              json::parse(R"({"items":[{"code":"***","url":"?token=***"}],"errorCode":7})"));
}

}  // namespace
