/*
 * Checks how calls to server functions travel, either directly or through a proxy, and what the
 * caller, the user and the log get to see of the outcome. The tests set the remote config and the
 * server's functions first, then sign in and make calls. Send starts a call and Call also waits
 * for its answer, both leaving the result in code and answer. Log lines tell the two roads apart:
 * "Calling x in" is the direct one, "Calling x through" the proxy.
 */
#include <future>
#include <thread>

#include <QTcpServer>
#include <QTcpSocket>

#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/util/Clock.h"
#include "platform/backend/Auth.h"
#include "platform/backend/LiveConnection.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/InfoToast.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/support/AppTest.h"

namespace {

using namespace std::chrono_literals;
using enum Functions::Code;

/// A proxy that gives every request the answer it was told to.
struct ScriptedProxy : QTcpServer {
    // The request may arrive in pieces, so input gathers them until the text after the blank line
    // parses as a JSON object. The answer carries no length; closing the connection marks its end.
    ScriptedProxy() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket, input = QByteArray()]() mutable {
                input += socket->readAll();
                const auto body =
                    TryFromJsonText<json::object>(input.sliced(input.indexOf("\r\n\r\n") + 4).toStdString());
                if (!body) return;
                lastRequest = *body;
                socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n\r\n" + answer);
                socket->disconnectFromHost();
            });
        });
    }

    int status = 200;
    QByteArray answer = "{}";
    json::object lastRequest;
};

class FunctionsTest : public AppTest {
protected:
    FunctionsTest() {
        // The function returns its own arguments, so a test can see what was added on the way, or
        // make the server refuse by passing an "error".
        serverOptions.functions.push_back({"echo", [](server::Call& call) { return call.args.Values(); }});
    }

    // The app reads these values from its remote config, so set them before it signs in. "ON"
    // sends calls through the proxy, "FALLBACK" tries the direct road first, and an unknown mode
    // leaves calls direct.
    void UseProxy(const char* mode, const std::string& url = "{server}/v1/proxy") {
        serverOptions.remoteConfig["FunctionsProxyMode"] = mode;
        serverOptions.remoteConfig["FunctionsProxyURL"] = url;
    }

    // Checks two promises of each call: the callback runs once, and not before Functions::Call has
    // returned. A second answer would find code already set by the first.
    void Send(const QString& name, json::object arguments = {}) {
        code.reset();
        const auto note = [this](Functions::Code outcome, const json::object& result) {
            EXPECT_FALSE(std::exchange(code, outcome)) << "answered twice";
            answer = result;
        };
        Functions::Call(name, std::move(arguments), {&GetApp(), note});
        EXPECT_FALSE(code) << "answered inside the call";
    }
    Functions::Code Call(const QString& name, json::object arguments = {}) {
        Send(name, std::move(arguments));
        WaitUntil([&] { return code.has_value(); });
        return *code;
    }

    // Empty while a call is under way, which is what Call waits on.
    std::optional<Functions::Code> code;
    json::object answer;
    LogSpy log;
};

TEST_F(FunctionsTest, BothRoadsAddTheCommonArgumentsUnlessTheCallerHas) {
    serverOptions.remoteConfig["FunctionParam_echo"] = "opaque";
    UseProxy("ON");
    SignIn();
    // The caller's "platform" wins over the common one, while packageId and rcParam are filled in.
    // The value of rcParam comes from the config key that ends in the function's name.
    const json::object expected{{"platform", "own"}, {"packageId", "com.nolvatech.morvint"}, {"rcParam", "opaque"}};
    EXPECT_EQ(Call("echo", {{"platform", "own"}}), SUCCESS);
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(log.Count("Calling echo through"), 1);

    // Modes are case-sensitive, so lower-case "on" sends the call directly.
    Server().Options().remoteConfig["FunctionsProxyMode"] = "on";  // no mode
    Server().Restart();
    Server().Advance(1h);
    Launch();
    WaitForMainScene();
    EXPECT_EQ(Call("echo", {{"platform", "own"}}), SUCCESS);
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(log.Count("Calling echo in us-central1"), 1);
}

TEST_F(FunctionsTest, OnlyAnObjectWithAGoodStatusIsTheProxysSuccess) {
    ScriptedProxy proxy;
    UseProxy("ON", "http://127.0.0.1:" + std::to_string(proxy.serverPort()));
    SignInWithGoogle();

    // A 404 counts as a refusal by the function just when its object has an "error"; without one
    // it is a fault, as is a 503 even with one. With status 200 the body must still be an object,
    // so "[]" faults too.
    const std::tuple<int, const char*, Functions::Code> cases[] = {
        {200, R"({"coins":1})", SUCCESS}, {404, R"({"error":"NOT_ENOUGH_COINS"})", ERROR},
        {404, R"({"coins":1})", FAULTED}, {503, R"({"error":"NOT_ENOUGH_COINS"})", FAULTED},
        {200, "<html>", FAULTED},         {200, "[]", FAULTED},
    };
    for (const auto& [status, body, expected] : cases) {
        proxy.status = status;
        proxy.answer = body;
        EXPECT_EQ(Call("echo"), expected) << status << ' ' << body;
        // A fault hands the caller an empty object, whatever the body held.
        EXPECT_EQ(answer.empty(), expected == FAULTED);
    }
    // The proxy is told who is calling, by uid and sign-in provider, in a field beside the
    // arguments.
    EXPECT_EQ(JsonText(proxy.lastRequest["auth"]),
              R"({"uid":")" + Uid() +
                  R"(","token":{"firebase":{"sign_in_provider":"google.com","identities":{"google.com":{}}}}})");
    EXPECT_EQ(log.Count(Settings::Get().proxyApiKey), 0);
}

TEST_F(FunctionsTest, AConfigThatComesThroughTheProxySetsTheClockAndLooksUpAMissingIpv4) {
    ScriptedProxy proxy;
    proxy.answer = R"({"Timestamp":1000,"Ip":"2001:db8::1","CountryCode":"PL"})";
    UseProxy("ON", "http://127.0.0.1:" + std::to_string(proxy.serverPort()));
    Server().Stop();  // or the first fetch would go direct, ahead of the remote config
    Launch();
    Server().Restart();
    SignIn();
    EXPECT_NEAR(Utils::GetTimestamp(), 1000, 10);
    EXPECT_EQ(Utils::Ip(), "2001:db8::1");
    // The config gave an IPv6 address alone, so the IPv4 one has to be asked for separately. It is
    // the loopback address because the test's server sees the app there.
    EXPECT_EQ(Utils::Ipv4(), "127.0.0.1");
    EXPECT_EQ(Utils::CountryCode(), "PL");
}

TEST_F(FunctionsTest, ThreeDirectFaultsInARowMoveTheRunToTheProxy) {
    UseProxy("FALLBACK");
    SignIn();
    // The successful echo resets the count after two faults, so three more are needed. Without the
    // reset the third "missing" would already switch the run, and just 3 direct calls would be
    // logged instead of 5. Each fault is also retried through the proxy, which makes 5 there.
    for (const char* name : {"missing", "missing", "echo", "missing", "missing", "missing"}) Call(name);
    EXPECT_EQ(log.Count("Calling missing in"), 5);
    EXPECT_EQ(log.Count("Calling missing through"), 5);
    EXPECT_EQ(log.Count("Calling echo through"), 0);

    // From here on the direct road is skipped: the direct count stays at the 1 from the loop.
    EXPECT_EQ(Call("echo"), SUCCESS);
    EXPECT_EQ(log.Count("Calling echo in"), 1);
    EXPECT_EQ(log.Count("Calling echo through"), 1);
}

TEST_F(FunctionsTest, ACallWhoseAnswerTimedOutIsNotBookedAgainByTheFallback) {
    // Set by the server's function while the test polls it, hence atomic.
    static std::atomic<bool> arrived;
    std::promise<void> release;
    serverOptions.functions.push_back({"slowGift", [released = release.get_future().share()](server::Call& call) {
                                           arrived = true;
                                           // The limit keeps the server from hanging if the test
                                           // never gets as far as releasing it.
                                           released.wait_for(10s);
                                           call.Credit(5);
                                           return json::object();
                                       }});
    UseProxy("FALLBACK");
    SignIn();

    arrived = false;
    Send("slowGift");
    // Events are processed without stepping frames, so the app's time stands still until the
    // request has reached the server. The 15 seconds measured below then start at a known point.
    for (const QDeadlineTimer deadline(10s); !arrived && !deadline.hasExpired();) QCoreApplication::processEvents();
    const double start = Time::Now();
    while (log.Count("Calling slowGift through") == 0 && Time::Now() < start + 60) FrameLoop::Get().Step(0.25);
    // A frame lasts 0.25 seconds, so the fallback may come up to that much late.
    EXPECT_NEAR(Time::Now() - start, 15, 0.3);

    release.set_value();
    WaitUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, SUCCESS);
    // The gift was asked for on both roads but credited once; booking it again would give 10.
    EXPECT_EQ(ServerData().coins, 5);
}

TEST_F(FunctionsTest, HeldAnswersArriveInTheOrderOfTheirRequestsOnceLetGoOrAsTimeOutsAndLiveEventsOnceLetGo) {
    serverOptions.functions.push_back({"slow", [](server::Call&) {
                                           // The delay lets the echo that is sent second be
                                           // answered first, so that the order of arrival differs
                                           // from the order of the requests.
                                           std::this_thread::sleep_for(200ms);
                                           return json::object();
                                       }});
    SignIn();
    std::vector<std::pair<QString, QString>> answers;  // function, error
    const auto send = [&](const QString& function) {
        const auto request =
            HttpRequest::Json("POST", ServerUrl("/v1/functions/us-central1/" + function), json::object());
        Auth::Get().Send(request, {&GetApp(), [&, function](const HttpResponse& response) {
                                       answers.emplace_back(function, response.error);
                                   }});
    };

    Http::Get().HoldAnswers(true);
    send("slow");
    send("echo");
    Advance(0.1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Http::Get().RequestsInFlight(), 0) << "both have come in whole";
    Http::Get().HoldAnswers(false);
    EXPECT_EQ(answers, (decltype(answers){{"slow", ""}, {"echo", ""}}));

    answers.clear();
    Http::Get().HoldAnswers(true);
    send("echo");
    Advance(0.1);
    const double start = Time::Now();
    while (answers.empty() && Time::Now() < start + 60) FrameLoop::Get().Step(0.25);
    EXPECT_NEAR(Time::Now() - start, Http::kTimeoutSeconds, 0.3) << "held past its deadline, it times out";
    Http::Get().HoldAnswers(false);
    EXPECT_EQ(answers, (decltype(answers){{"echo", "The request timed out"}}));

    // Live events wait likewise.
    const int coins = SessionManager::GetData()->coins;
    LiveConnection::Get().HoldEvents(true);
    Server().Write([&](server::Transaction& tx) { tx.Credit(SessionManager::GetUserID(), 7, "test"); });
    // Gives the event real time to arrive. Without this wait, unchanged coins would prove nothing
    // about the holding.
    for (const QDeadlineTimer deadline(1s); !deadline.hasExpired();) QCoreApplication::processEvents();
    EXPECT_EQ(SessionManager::GetData()->coins, coins);
    LiveConnection::Get().HoldEvents(false);
    EXPECT_EQ(SessionManager::GetData()->coins, coins + 7);
}

TEST_F(FunctionsTest, EachRefusalIsShownInItsOwnWay) {
    SignIn();
    const QString serverError = Translator::Translate(TTag::SERVER_ERROR, Utils::GetSupportEmail());
    // A text after "RAW_TEXT:" is shown as it stands. Unknown tags, and errors that are not even
    // strings, fall back to the general server error. A ban shows no toast but a popup, and comes
    // last because the popup is checked after the loop.
    const std::pair<json::value, QString> toasts[] = {
        {"RAW_TEXT:Try later", "Try later"},
        {"NOT_ENOUGH_COINS", Translator::Translate(TTag::NOT_ENOUGH_COINS)},
        {"SERVER_ERROR", serverError},
        {"UNHEARD_OF", serverError},
        {7, serverError},
        {"ACCOUNT_BANNED", ""},
    };
    for (const auto& [tag, toast] : toasts) {
        // The last toast must be gone first, or its text could pass for the answer to the next
        // call.
        InfoToast::Hide();
        WaitUntil([] { return !InfoToast::Get().IsActive(); });
        EXPECT_EQ(Call("echo", {{"error", tag}}), ERROR);
        EXPECT_EQ(Toast(), toast) << tag;
    }
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "AccountLockedPopup");
}

TEST_F(FunctionsTest, NoSecretReachesTheLogOrAReport) {
    SignIn();
    Call("echo", {{"error", "WRONG_TRADE_URL"},
                  {"url", "https://trade.example/new/?partner=1&token=SECRET"},
                  {"code", "SECRET"},
                  {"authCode", "SECRET"}});
    // Echo returns the secrets along with the error, so they could leak from the request as well
    // as from the answer. This count proves that the error was in fact logged.
    EXPECT_EQ(log.Count("[Functions] Error in echo"), 1);
    EXPECT_EQ(log.Count("SECRET"), 0);

    const auto events = Events("cloudFunctionError_echo");
    ASSERT_EQ(events.size(), 1u);
    // The authCode is left out of the report altogether, not just masked.
    EXPECT_FALSE(events[0].contains("authCode"));
    EXPECT_THAT(JsonText(events[0]), testing::Not(testing::HasSubstr("SECRET")));
}

}  // namespace
