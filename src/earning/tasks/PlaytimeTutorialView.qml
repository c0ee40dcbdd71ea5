import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Story {
    required property PlaytimeTutorial logic

    story: logic
    title: Texts.PLAYTIME_TUTORIAL_TITLE

    StoryPage { name: "earn"; picture: "art/playtime"; pictureSize: 440; headline: Texts.PLAYTIME_TUTORIAL_EARN }
    StoryPage {
        name: "steps"
        picture: "mascot/cool"
        pictureSize: 320
        headline: Texts.REFERRAL_REWARD_TUTORIAL_HOW_WORKS

        StoryPoint { picture: "art/playtime"; text: Texts.PLAYTIME_TUTORIAL_TIP_1 }
        StoryPoint { picture: "art/shield"; text: Texts.PLAYTIME_TUTORIAL_TIP_2 }
        StoryPoint { picture: "art/coins"; text: Texts.PLAYTIME_TUTORIAL_TIP_3 }
    }
}
