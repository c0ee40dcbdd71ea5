/*
 * Writes to the test server's database as an operator and checks what the client's reads and
 * subscriptions hear of it. The Note helpers turn each answer or event into a text in one shared
 * list, and Heard lets time pass, returns that list and empties it. An expectation thus covers
 * only what arrived since the previous one, and a surplus event fails it just as a missing one
 * does.
 */
#include "core/backend/Database.h"
#include "core/web/Web.h"
#include "tests/app/support/AppTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DatabaseTest : public AppTest {
protected:
    // Without the demo nodes, the tests' paths hold just what the tests write.
    DatabaseTest() { serverOptions.demoNodes = false; }

    // The short advance gives the change time to reach the listeners before the test goes on.
    void Set(const std::string& path, const json::value& value) {
        World().OperatorWrite(path, value);
        Advance(0.1);
    }

    /// Notes each answer or event as text.
    Database::Completion NoteRead() {
        // A refused read is noted as "failed", which differs from the "null" of a read that finds
        // nothing.
        return {&owner,
                [this](bool ok, const json::value& value) { m_Heard.push_back(ok ? JsonText(value) : "failed"); }};
    }
    // The parameter hides the member of the same name, so a test can tie the listener to an object
    // that it destroys itself.
    DatabaseHandler NoteValue(const QObject& owner) {
        return {&owner, [this](const DatabaseEvent& event) {
                    m_Heard.push_back(event.Failed() ? "failed" : JsonText(event.value));
                }};
    }
    Database::ChildHandler NoteChild(const QObject& owner) {
        return {
            &owner, [this](ChildEvent kind, const DatabaseEvent& event) {
                // Gives a text such as "added kept 1": the kind, the child's key and its value.
                m_Heard.push_back((ChildEventName(kind) + ' ' + event.key + ' ').toStdString() + JsonText(event.value));
            }};
    }
    std::vector<std::string> Heard(double seconds = 0.1) {
        Advance(seconds);
        return std::exchange(m_Heard, {});
    }

    QObject owner;

private:
    std::vector<std::string> m_Heard;
};

TEST_F(DatabaseTest, QueriesPickChildrenOfTheEditionsNode) {
    options.variant = AppVariant::Roblox;
    SignIn();
    // Written under the edition's own name, but read below as plain "Raffles".
    Set("RafflesRoblox", {{"a", {{"endTime", 30}}}, {"b", {{"endTime", 20}}}, {"c", {{"endTime", 10}}}});
    Set("Items", {{"x", {{"metadata", "a+b&c"}}}, {"y", {{"metadata", "a b"}}}});

    // Between 15 and 30 lie b with 20 and a with 30; the limit of one takes the lower. The next
    // query finds c with 10 and b with 20, and its true takes the upper one instead.
    Database::GetOnce("Raffles", "endTime", 15, 30, 1, false, NoteRead());
    EXPECT_THAT(Heard(), ElementsAre(R"({"b":{"endTime":20}})"));
    Database::GetOnce("Raffles", "endTime", 0, 20, 1, true, NoteRead());
    EXPECT_THAT(Heard(), ElementsAre(R"({"b":{"endTime":20}})"));
    // The plus and the ampersand have to survive the query: a plus read as a space would find y.
    Database::GetOnce("Items/", "metadata", "a+b&c", 5, NoteRead());
    // Both items lie between "a" and "b". "a b" sorts before "a+b&c", so the limit of one counts
    // from the end here.
    Database::GetOnce("Items", "metadata", "a", "b", 1, NoteRead());
    EXPECT_THAT(Heard(), testing::AllOf(testing::SizeIs(2), testing::Each(R"({"x":{"metadata":"a+b&c"}})")));

    Database::GetOnce("Items", "metadata", "none", 5, NoteRead());
    Database::GetOnce("Users/somebodyElse/data", NoteRead());
    EXPECT_THAT(Heard(), UnorderedElementsAre("null", "failed"));
}

TEST_F(DatabaseTest, TheCacheServesByAgeAndSaltAndHoldsNothingPrivate) {
    SignIn();
    const auto read = [&](qint64 maximumAge, const QString& salt = {}) {
        Database::GetOnce("Items/x/name", NoteRead(), maximumAge, salt);
        return Heard();
    };
    Set("Items/x", {{"name", 1}});
    EXPECT_THAT(read(60), ElementsAre("1"));
    Set("Items/x", {{"name", 2}});
    // The server already has 2, but the stored 1 is young enough. Another salt has its own entry,
    // and an age of 0 asks the server.
    EXPECT_THAT(read(60), ElementsAre("1"));
    EXPECT_THAT(read(60, ":salt"), ElementsAre("2"));
    EXPECT_THAT(read(0), ElementsAre("2"));
    Set("Items/x", {{"name", 3}});
    Skip(61s);
    EXPECT_THAT(read(60), ElementsAre("3"));

    // Plants broken JSON under the key that the salted read uses; the read has to pass over it and
    // ask the server.
    Web::ProcessCache("database://Items/x/name:damaged", "{");
    Advance(0.1);
    EXPECT_THAT(read(60, ":damaged"), ElementsAre("3"));

    Set("DesktopCodes/users/" + Uid(), {{"code", "SECRET"}});
    // The reads succeed and allow an age of 60, yet neither may leave an entry in the cache.
    for (const std::string& path : {"DesktopCodes/users/" + Uid(), "Users/" + Uid() + "/userManaged"}) {
        Database::GetOnce(ToQString(path), NoteRead(), 60);
        EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith("{")));
        EXPECT_FALSE(Web::GetCache("database://" + ToQString(path), 60)) << path;
    }
}

TEST_F(DatabaseTest, ASubscriptionOutlivesAShortAbsenceButNotItsOwner) {
    SignIn();
    // The app has subscriptions of its own, so the end is compared with these and not with an
    // empty list.
    const auto others = Database::GetSubscribedPaths();
    Set("Items/x", {{"name", 1}});
    auto passing = std::make_unique<QObject>();
    Database::SubscribeNodeValue("Items/x/name", NoteValue(owner));
    Database::SubscribeNodeValue("Items/x/name", NoteValue(owner));
    Database::SubscribeNodeValue("Items/x/name", NoteValue(*passing));
    // Three subscriptions give two answers, because the same owner counts once for a path.
    EXPECT_THAT(Heard(), ElementsAre("1", "1"));

    // The owner goes before the answer can arrive, so the callback must not run.
    Database::GetOnce("Items/x", {passing.get(), [](bool, const json::value&) { ADD_FAILURE(); }});
    passing.reset();
    // The subscription would end after 2 seconds. The owner returns after 1, so it goes on, and
    // the value isn't told again.
    Database::UnsubscribeNodeValue(&owner, "Items/x/name", 2);
    Advance(1);
    Database::SubscribeNodeValue("Items/x/name", NoteValue(owner));
    EXPECT_THAT(Heard(2), IsEmpty());
    Set("Items/x", {{"name", 2}});
    // A single "2" shows that the destroyed owner's listener is gone and that the return didn't
    // double the other.
    EXPECT_THAT(Heard(), ElementsAre("2"));

    Database::UnsubscribeNodeValue(&owner, "Items/x/name", 2);
    // Past the 2 seconds, so this time the subscription ends.
    Advance(2.1);
    Set("Items/x", {{"name", 3}});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Database::GetSubscribedPaths(), others);

    Database::SubscribeNodeValue("Users/somebodyElse/data", NoteValue(owner));
    EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(DatabaseTest, WhatChangedWhileTheConnectionWasDownShowsAfterwards) {
    SignIn();
    Set("Market/SearchMetadata", {{"kept", 1}, {"repriced", 1}, {"sold", 1}});
    for (const ChildEvent kind : {ChildEvent::ADDED, ChildEvent::CHANGED, ChildEvent::REMOVED}) {
        Database::SubscribeNodeChild(kind, "Market/SearchMetadata", NoteChild(owner));
    }
    Database::SubscribeNodeValue("Market/SearchMetadata/kept", NoteValue(owner));
    EXPECT_THAT(Heard(), ElementsAre("added kept 1", "added repriced 1", "added sold 1", "1"));

    Server().Stop();
    // Long enough for the client to live through an outage, not just a short gap.
    Advance(20);
    Server().Restart();
    // Written before time moves on, so the client finds the new state when it reconnects and has
    // to work out the differences itself.
    World().OperatorWrite("Market/SearchMetadata", {{"kept", 1}, {"new", 1}, {"repriced", 2}});
    Server().Write([](server::Transaction& tx) { tx.Credit(SessionManager::GetUserID(), 70, "test"); });
    // The kept child is told to neither kind of listener again, as its value is the same.
    EXPECT_THAT(Heard(6), UnorderedElementsAre("added new 1", "changed repriced 2", "removed sold 1"));
    EXPECT_EQ(SessionManager::GetData()->coins, 70);

    // A later listener is told what is there, and both go on from there.
    const QObject later;
    // The new listener hears the present children as added; the older one hears nothing.
    Database::SubscribeNodeChild(ChildEvent::ADDED, "Market/SearchMetadata", NoteChild(later));
    EXPECT_THAT(Heard(), ElementsAre("added kept 1", "added new 1", "added repriced 2"));
    Set("Market/SearchMetadata", {{"kept", 1}, {"last", 1}, {"new", 5}});
    // "last" is heard by both listeners for added children. The change and the removal come once,
    // since only the first owner listens for them.
    EXPECT_THAT(Heard(), UnorderedElementsAre("added last 1", "added last 1", "changed new 5", "removed repriced 2"));
}

TEST_F(DatabaseTest, TheLastSaveWinsEvenAcrossAnOutage) {
    SignIn();
    Server().Stop();
    // Nine saves pile up while the server is away. Were an older one to arrive last, the step
    // would end below 9.
    for (int step = 1; step <= 9; ++step) {
        SessionManager::GetUserManaged()->quizStep = step;
        SessionManager::SaveUserNode();
    }
    Advance(3);
    Server().Restart();
    Advance(6);
    // Read from the server's own data, so a value held only by the client can't pass the test.
    EXPECT_EQ(World().OperatorRead("Users/" + Uid() + "/userManaged/quizStep"), 9);
}

}  // namespace
