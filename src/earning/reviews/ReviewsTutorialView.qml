import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Story {
    required property ReviewsTutorial logic

    story: logic
    title: Texts.REVIEWS_TUTORIAL_TITLE

    StoryPage {
        name: "decide"
        picture: "mascot/thinking"
        headline: Texts.REVIEWS_TUTORIAL_DECIDE_1

        Paragraph { markup: Texts.REVIEWS_TUTORIAL_DECIDE_2; size: Theme.headingSize }
    }
    StoryPage {
        name: "explore"
        picture: "art/reviews"
        headline: Texts.REVIEWS_TUTORIAL_EXPLORE_1

        Paragraph { markup: Texts.REVIEWS_TUTORIAL_EXPLORE_2; size: Theme.headingSize }
    }
    StoryPage {
        name: "outro"
        picture: "mascot/excited"
        headline: Texts.REVIEWS_TUTORIAL_OUTRO_1

        Paragraph { markup: Texts.REVIEWS_TUTORIAL_OUTRO_2; size: Theme.headingSize }
    }
}
