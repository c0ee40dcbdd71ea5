/*
 * Reports events through the running app and reads back what the services wrote to their files,
 * one JSON object to a line. Lines selects by type, and Sent and UserProperty take the last match
 * by name, so a later report hides an earlier one of the same name. Where the number of reports
 * matters, the tests therefore count the lines instead.
 */
#include <QDirIterator>
#include <QScopedValueRollback>
#include <boost/json/parse.hpp>

#include "app/AppShellPort.h"
#include "core/analytics/Analytics.h"
#include "core/util/Scenes.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "tests/app/support/AppTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public AppTest {
protected:
    /// The lines of that type in one service's file.
    std::vector<json::object> Lines(const QString& service, const char* type) const {
        std::vector<json::object> lines;
        QFile file(DataPath("reports/" + service + ".jsonl"));
        // A file that doesn't open counts as being at its end, so a service that has written
        // nothing gives an empty list.
        for (file.open(QFile::ReadOnly); !file.atEnd();) {
            json::object line = json::parse(file.readLine().toStdString()).as_object();
            if (line.at("type") == type) lines.push_back(std::move(line));
        }
        return lines;
    }

    /// The parameters of the last event of that name at that service, but for the package's id; null without one.
    json::value Sent(const QString& service, const char* name) const {
        json::value parameters;
        for (const json::object& line : Lines(service, "event")) {
            if (line.at("name") == name) parameters = line.at("parameters");
        }
        // The package's id is removed so that the tests can compare the remaining parameters as a
        // whole; the first test checks it separately.
        if (parameters.is_object()) parameters.get_object().erase("packageId");
        return parameters;
    }

    QString UserProperty(const char* name) const {
        QString value;
        for (const json::object& line : Lines("events", "property")) {
            if (line.at("name") == name) value = Field<QString>(line, "value");
        }
        return value;
    }
};

TEST_F(AnalyticsTest, EachServiceGetsTheParametersInItsOwnForm) {
    Launch();
    Analytics::Report("openCase",
                      {{"int", 3}, {"long", qint64(4)}, {"float", 0.1f}, {"double", 1.5}, {"none", QString()}});

    // This service keeps the long and the double as numbers but gets the int and the float as
    // text.
    EXPECT_EQ(Sent("events", "openCase"), json::parse(R"({"int":"3","long":4,"float":"0.1","double":1.5,"none":""})"));
    EXPECT_EQ(Sent("attribution", "openCase"),
              json::parse(R"({"int":"3","long":"4","float":"0.1","double":"1.5","none":""})"));
    // These two keep the numbers and leave the empty text out. The float has to arrive as 0.1,
    // without the digits that widening it to a double would add.
    for (const char* service : {"social", "platform"}) {
        EXPECT_EQ(Sent(service, "openCase"), json::parse(R"({"int":3,"long":4,"float":0.1,"double":1.5})"));
    }
    EXPECT_EQ(Field<QString>(Events("openCase").at(0), "packageId"), Utils::GetPackageId());
}

TEST_F(AnalyticsTest, NamesAreCleanedAndOnlySomeReachAttribution) {
    Launch();
    Analytics::Report("tabOpenedMy Tab-ż" + QString(30, 'x'));
    // The space, the hyphen and the letter outside ASCII each become an underscore. That makes 17
    // characters, and 23 of the 30 x's fill the name up to 40.
    EXPECT_THAT(Events("tabOpenedMy_Tab__" + QString(23, 'x')), SizeIs(1));

    Analytics::Report("adShownRewarded");
    Analytics::Report("claimTaskReward");
    // Three events were reported, and only the rewarded ad may arrive here.
    EXPECT_THAT(Lines("attribution", "event"), SizeIs(1));
    EXPECT_TRUE(Sent("attribution", "adShownRewarded").is_object());
}

TEST_F(AnalyticsTest, NeitherTheLogNorAReportShowsATokenOrACode) {
    const QString link = "https://a.example/?partner=12&token=SECRET";
    SignIn();
    // The profile holds the link as well, so the login report is tested with it too.
    SessionManager::GetData()->tradeURL = link;

    testing::internal::CaptureStderr();
    Analytics::ReportUserLogin();
    Analytics::Report("openCase", {{"tradeURL", link}, {"code", "SECRET"}});
    QByteArray written = QByteArray::fromStdString(testing::internal::GetCapturedStderr());
    // Shows that the log was really captured; otherwise the check for the secret would pass on an
    // empty text.
    EXPECT_TRUE(written.contains("[Analytics] openCase reported with params {"));

    // The reports are appended to the captured log, so the two checks below cover both.
    for (QDirIterator reports(DataPath("reports"), QDir::Files); reports.hasNext();) {
        if (QFile file(reports.next()); file.open(QFile::ReadOnly)) written += file.readAll();
    }
    // The rest of the link has to survive: only the secret part is taken out.
    EXPECT_TRUE(written.contains("partner=12"));
    EXPECT_FALSE(written.contains("SECRET"));
}

TEST_F(AnalyticsTest, ASignInTellsWhoTheUserIs) {
    SignIn();
    EXPECT_THAT(Events("signedInGUEST"), SizeIs(1));
    EXPECT_EQ(UserProperty("provider"), "Guest");
    EXPECT_EQ(UserProperty("referrer"), "not_set");
    EXPECT_EQ(UserProperty("fromGetSocial"), "0");
    EXPECT_EQ(Field<QString>(Lines("events", "user").at(0), "id"), SessionManager::GetUserID());

    SessionManager::LogOut();
    // The second sign-in has to start from outside the main scene, which is left some time after
    // LogOut.
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    SignInWithGoogle("Kim Lee");
    EXPECT_THAT(Events("signedInGOOGLE"), SizeIs(1));
    // The properties are read as last written, so this is the value after the second sign-in.
    EXPECT_EQ(UserProperty("acquisitionStatus"), "Organic");
    EXPECT_EQ(Analytics::GetConversionInfo().value().status, "Organic");
}

TEST_F(AnalyticsTest, AttributionWaitsForTheTrackingAnswerOnIos) {
    // A device whose tracking question stays open until the test answers it.
    struct AskingPhone : FakeDevice {
        bool IsTrackingConsentUndetermined() const override { return asking; }
        bool asking = true;
    };
    // Empties the slot before the new device is made. Being declared first, it is also destroyed
    // last, and so puts the usual device back when the phone is gone.
    const QScopedValueRollback<Device*> usualPhone(Device::instance, nullptr);
    AskingPhone phone;
    platform = Platform::IOS;
    serverOptions.remoteConfig["AppsflyerHostName"] = "host.example";
    SignIn();
    // Signing in alone must not start attribution while the question is open.
    EXPECT_THAT(Lines("attribution", "start"), IsEmpty());

    phone.asking = false;
    // Nothing is called after the answer; letting time pass has to be enough for the app to notice
    // it.
    Advance(0.1);
    EXPECT_EQ(Field<QString>(Lines("attribution", "host").at(0), "name"), "host.example");
    EXPECT_EQ(Field<QString>(Lines("attribution", "start").at(0), "storeId"), Settings::Get().iosStoreId);
}

TEST_F(AnalyticsTest, CostsAreNegativeRevenue) {
    SignIn();
    Analytics::ReportItemPayout({.price = 0.004f});
    // At two decimals 0.004 would be 0.00, and such a payout isn't reported to attribution.
    EXPECT_TRUE(Sent("attribution", "item_payout").is_null());

    Analytics::ReportItemPayout({.price = 1.125f});
    // 1.125 is exact in binary, so it lies midway between 1.12 and 1.13; the expected text takes
    // the even digit.
    EXPECT_EQ(Sent("attribution", "item_payout"),
              json::parse(R"({"af_revenue":"-1.12","af_currency":"USD","af_content_id":"steam"})"));
    Analytics::ReportNonOrganicAcquisition();
    EXPECT_EQ(Sent("attribution", "af_non_organic_acquisition_cost").at("af_revenue"), "-0.033");
}

TEST_F(AnalyticsTest, ATasksRevenueReachesEveryServiceThatWorks) {
    // Throws on a purchase, to show that one failing service doesn't keep it from the others.
    struct BrokenService : SocialAnalytics {
        void LogEvent(const QString&, const json::object&) override {}
        void LogPurchase(float) override { throw std::runtime_error("out of order"); }
    };
    // The active provider is spelled with a hyphen and the tasks' with a space; the two have to
    // match all the same.
    struct OneProvider : AppShellPort {
        QStringList GetActiveOfferwallProviders() override { return {"ayeT-Studios"}; }
    };
    SignIn();
    // The two rollbacks come before their replacements, so each usual object returns after its
    // replacement is destroyed.
    const QScopedValueRollback<ShellPort*> usualPort(ShellPort::instance, nullptr);
    OneProvider port;
    const QScopedValueRollback<SocialAnalytics*> usualService(SocialAnalytics::instance, nullptr);
    BrokenService broken;

    // The first task comes from a provider that isn't active, and the second pays 0.0000 at four
    // decimals. Only the third counts, with 0.12346 rounded to 0.1235.
    Analytics::ReportOfferWallTaskRevenue({.id = "t1", .prov = "Unlisted", .payoutUSD = 1});
    Analytics::ReportOfferWallTaskRevenue({.id = "t2", .prov = "ayeT Studios", .payoutUSD = 0.00004f});
    Analytics::ReportOfferWallTaskRevenue({.id = "t3", .prov = "ayeT Studios", .payoutUSD = 0.12346f});

    EXPECT_EQ(Sent("events", "OfferwallRevenue"), json::parse(R"({"value":"0.1235","provider":"ayeT Studios"})"));
    EXPECT_EQ(Sent("attribution", "ayet_studios_revenue"),
              json::parse(R"({"af_revenue":"0.1235","af_currency":"USD"})"));
    // One line each shows that the first two tasks made no purchase, which Sent couldn't tell, as
    // it gives only the last event.
    for (const char* service : {"events", "referral", "platform"}) EXPECT_THAT(Lines(service, "purchase"), SizeIs(1));
    // The exception is caught on the way and ends up in the crash report.
    EXPECT_TRUE(Field<QString>(Lines("crashes", "exception").at(0), "message").contains("out of order"));
}

}  // namespace
