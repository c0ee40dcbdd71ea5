/*
 * Checks the review centre against the simulated server: paging and sorting, a failed fetch and
 * its retry, vote limits, regrouping under an open page, the search, and the provider buttons. The
 * helpers open a group by its title and wait for its comments to load, while the expected order is
 * worked out separately from the stored records. Several tests change the server's data or stop it
 * midway, so the order of change, job run and wait matters in them.
 */
#include "core/backend/Database.h"
#include "earning/offers/PromotedOffers.h"
#include "earning/reviews/ReviewGroupDetails.h"
#include "earning/reviews/Reviews.h"
#include "earning/tasks/TasksTab.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "tests/app/earning/EarningTest.h"

using namespace std::chrono_literals;

namespace {

class ReviewsTest : public EarningTest {
protected:
    static ReviewGroupDetails& Page() { return ReviewGroupDetails::Get(); }
    static ReviewGroupComments& Comments() { return ReviewGroupComments::Get(); }

    void OpenCenter() {
        TabSwitch::StaticOpen("TasksTab");
        TasksTab::ForceOpenReviewsStatic();
        WaitUntil([] { return !Reviews::Get().loading(); });
    }
    void OpenGroup(const char* title) {
        OpenCenter();
        Reviews::Get().findChild<ReviewsGroupTile*>(title)->Button();
        WaitForPage();
    }
    void WaitForPage() {
        WaitUntil([] { return !Comments().loading(); });
    }
    /// The ids of the published reviews in English and German, in the order of that key.
    QStringList Published(QString ReviewComment::*key) {
        // Sorts by the chosen key in descending order, leaving out the key's first two characters.
        // Two reviews with an equal remainder would collapse into one entry, which is why the
        // paging test checks the size before it compares lists.
        std::map<QString, QString, std::greater<>> ordered;
        const json::value all = World().OperatorRead("SurveyCenter/GroupedSubmissions/jellyjumble");
        for (const auto& [id, review] : FromJson<OrderedMap<ReviewComment>>(all)) {
            if (review.lang == "EN" || review.lang == "DE") ordered[(review.*key).mid(2)] = id;
        }
        QStringList ids;
        for (const auto& entry : ordered) ids << entry.second;
        return ids;
    }
    QStringList ReadAllPages() {
        // Starts at the page now shown and turns one page after each read, so the open page is the
        // last one on return. The wait comes before the read, since a turn may still be loading.
        for (QStringList ids;; Comments().SwitchPage(1)) {
            WaitForPage();
            for (const ReviewCommentTile* tile : Comments().tiles()->Items()) ids << tile->CommentId();
            if (!Comments().hasNext()) return ids;
        }
    }
    void Regroup() {
        // The server's clock must pass the 25 hours before its jobs run; the app then gets three
        // seconds to take up the new groups.
        Server().Advance(25h);
        Server().RunJobs();
        Advance(3);
    }
};

TEST_F(ReviewsTest, PagingShowsEveryReviewOnceInBothSorts) {
    SetRemote("TasksReviewsSinglePageReviewsCount", "0");
    device.language = "German";
    SignIn();
    Translator::SetLanguage(AppLanguage::English);
    OpenGroup("Jelly Jumble");
    // The app's language comes first and the device's second, so both English and German reviews
    // are listed.
    EXPECT_EQ(Comments().ActualLanguageFilters().join(','), "EN,DE");
    EXPECT_EQ(Comments().pageText(), "1/3");

    ASSERT_EQ(Published(&ReviewComment::relevantOrder).size(), 14);
    EXPECT_EQ(ReadAllPages(), Published(&ReviewComment::relevantOrder));
    // Counted before the sort is toggled, so it covers just the opening and the three pages of the
    // first order.
    EXPECT_EQ(Database::GetFetchedPaths().filter("GroupedSubmissions").size(), 4);
    Comments().ToggleSort();
    EXPECT_EQ(ReadAllPages(), Published(&ReviewComment::newestOrder));

    // Calling this for a selected language removes it, but the last one left stays: DE goes, EN is
    // kept. Of the 14 reviews 8 remain.
    for (const char* lang : {"DE", "EN"}) ReviewGroupComments::AddLanguageFilter(lang);
    EXPECT_EQ(ReadAllPages().size(), 8);
    EXPECT_EQ(Comments().filterText(), "ENGLISH");
    EXPECT_EQ(SessionManager::GetUserManaged()->reviewsLangFilters, "EN");
}

TEST_F(ReviewsTest, AFailedQueryShowsWhatIsHeldAndItsRetryTurnsNoPage) {
    device.language = "German";
    SignIn();
    Translator::SetLanguage(AppLanguage::English);
    OpenGroup("Jelly Jumble");
    EXPECT_FALSE(Comments().fetchFailed());
    // Stopped before the turn, so the second page cannot be fetched. The tiles must still show
    // what is already held.
    Server().Stop();
    Comments().SwitchPage(1);
    WaitForPage();
    EXPECT_TRUE(Comments().fetchFailed());
    EXPECT_FALSE(Comments().tiles()->Items().empty()) << "the first page fetched for the second one too";

    Server().Restart();
    // Taken after the failed turn, so an equal count later proves that the retry logged no turn of
    // its own.
    const size_t turns = Events("reviewCenterPageChanged").size();
    Comments().Retry();
    WaitForPage();
    EXPECT_FALSE(Comments().fetchFailed());
    EXPECT_EQ(Events("reviewCenterPageChanged").size(), turns);
}

TEST_F(ReviewsTest, AVoteSwitchesClearsAndIsLimited) {
    SignIn();
    OpenGroup("Jelly Jumble");
    ReviewCommentTile& tile = *Comments().tiles()->Items().at(1);
    const int likes = tile.likes().toInt();
    // Pressing the held vote again clears it, and pressing the other one switches it. The first
    // four presses are accepted; the fifth is refused with the cooldown toast, so the like from
    // the fourth stays.
    for (const auto& [pressed, held] : {std::pair{1, 1}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}}) {
        tile.Vote(pressed);
        Advance(1);
        EXPECT_EQ(tile.myVote(), held);
    }
    EXPECT_EQ(Toast(), Translator::Translate(TTag::REQUEST_COOLDOWN));
    EXPECT_EQ(tile.likes().toInt(), likes + 1);
    // The first and fourth presses are the likes, the second is the clearing.
    EXPECT_EQ(Events("reviewCenterTipVoteLike").size(), 2u);
    EXPECT_EQ(Events("reviewCenterTipVoteClear").size(), 1u);
    // After 15 more seconds votes are accepted again, and a like on the held like clears it.
    Advance(15);
    tile.Vote(1);
    WaitUntil([&] { return tile.myVote() == 0; });
}

TEST_F(ReviewsTest, ARegroupingReloadsUnderTheOpenPage) {
    SignIn();
    OpenGroup("Jelly Jumble");
    const std::string first = Comments().tiles()->Items().at(0)->CommentId().toStdString();
    // Called before the regrouping, so that the reload is also tested with the language choice in
    // progress; afterwards no popup may be left open.
    Comments().ChangeLanguage();
    // Writing null deletes the record, here the review at the top of the list, so another must
    // take its place.
    World().OperatorWrite("Private/Reviews/jellyjumble/" + first, nullptr);
    Regroup();
    EXPECT_EQ(Page().GetGroup().count, 17);
    EXPECT_NE(Comments().tiles()->Items().at(0)->CommentId().toStdString(), first);
    EXPECT_TRUE(Page().IsShown() && OpenedPopup().isEmpty() && !InfiniteLoading::IsVisible());

    // Now the whole group vanishes while another tab is in front. Coming back must lead to the
    // list of groups and not to a page that loads forever.
    TabSwitch::StaticOpen("HomeTab");
    Advance(1);
    World().OperatorWrite("Private/Reviews/jellyjumble", nullptr);
    Regroup();
    TabSwitch::StaticOpen("TasksTab");
    Advance(1);
    EXPECT_TRUE(Reviews::Get().IsShown() && !InfiniteLoading::IsVisible());
    EXPECT_EQ(Reviews::Get().tiles()->count(), 11);
}

TEST_F(ReviewsTest, TheSearchFindsGroupsThatTheListHides) {
    SetRemote("TasksReviewsMinActivityScore", "0");
    SetRemote("TasksReviewsShowZeroActivityGroupsOnDefault", "false");
    SignIn();
    World().OperatorWrite("SurveyCenter/GroupsList/US/idle", {{"activityScore", 0}});
    SessionManager::GetUserManaged()->surveyCenterTimestamp = 1;
    OpenCenter();
    Reviews& list = Reviews::Get();
    // The hidden group has a tile too, the last in the list; the search only changes whether it is
    // shown, so the reference stays usable.
    const ReviewsGroupTile& idle = *list.tiles()->Items().back();
    EXPECT_TRUE(list.searchShown());
    EXPECT_FALSE(idle.IsShown());
    // The record holds no difficulty, yet half a dot is shown. The parentheses keep the macro from
    // splitting the list at its commas.
    EXPECT_EQ(idle.difficulty()->dots(), (QList<qreal>{0.5, 0, 0, 0, 0}));
    // Part of the name in other letter case is enough to find "idle".
    list.OnSearchInputValueChanged("IDL");
    EXPECT_TRUE(idle.IsShown() && !list.noResults());
    list.OnSearchInputValueChanged("zzz");
    EXPECT_TRUE(list.noResults());
}

TEST_F(ReviewsTest, AProviderButtonPrefersAMatchingOffer) {
    SignIn();
    // Fetched before the group opens, so that an offer is at hand to be preferred to the wall
    // itself.
    PromotedOffers::Fetch(0, {});
    OpenGroup("Banner Keep");
    Page().OpenOfferwall("ayeT-Studios");
    EXPECT_EQ(OpenedPopup(), "PromotedOfferPopup");
    PressBack();

    ReviewGroupDetails::Setup("untitled", {.providers = {{"TapJoy", {1, 1}}, {"Fyber", {1, 2}}, {"Adtogame", {1, 3}}}});
    // Three providers go in and two walls are listed, the first under the name "Desktop", which is
    // none of the names given. The assertion guards the access to the first item.
    ASSERT_EQ(Page().offerwalls()->count(), 2);
    EXPECT_EQ(Page().offerwalls()->At(0)->provider, "Desktop");
    Page().OpenOfferwall("Fyber");
    WaitUntil([] { return ShownWall() == "Fyber"; });
}

}  // namespace
