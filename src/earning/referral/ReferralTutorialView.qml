import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Story {
    id: root

    required property ReferralTutorial logic

    story: logic
    title: Texts.REFERRAL_REWARD_TUTORIAL_TITLE

    StoryPage {
        name: "invite"
        picture: "art/invite"
        headline: Texts.REFERRAL_REWARD_TUTORIAL_INVITE_1

        Paragraph { markup: root.logic.rewardsText; size: Theme.headingSize }
    }
    StoryPage {
        name: "bonus"
        picture: "mascot/coins"
        headline: Texts.REFERRAL_REWARD_TUTORIAL_BONUS_1

        Paragraph { markup: Texts.REFERRAL_REWARD_TUTORIAL_BONUS_2; size: Theme.headingSize }
    }
}
