import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Story {
    id: root

    required property IntroTutorial logic

    story: logic
    title: Texts.TUTORIAL_TITLE

    StoryPage {
        name: "welcome"
        picture: "mascot/wave"
        pictureSize: 460
        headline: Texts.TUTORIAL_WELCOME

        Paragraph { markup: Texts.TUTORIAL_QUESTION; size: Theme.headingSize }
        Paragraph { markup: Texts.TUTORIAL_LETS_START; size: Theme.headingSize; color: Theme.gold; bold: true }
    }
    StoryPage {
        name: "earn"
        picture: "mascot/coins"
        kicker: Texts.TUTORIAL_AT_FIRST
        headline: Texts.TUTORIAL_NEED_TO_EARN

        StoryPoint { picture: "art/quiz"; text: Texts.TUTORIAL_MAKE_QUIZES; detail: Texts.TUTORIAL_WHAT_MAP }
        StoryPoint {
            visible: root.logic.tasksBlock
            picture: "art/tasks"
            text: Texts.TUTORIAL_COMPLETE_TASKS
            detail: Texts.TUTORIAL_COMPLETE_AN_ACTION
        }
        StoryPoint { visible: !root.logic.tasksBlock; picture: "art/invite"; text: Texts.TUTORIAL_INVITE_FRIENDS }
    }
    StoryPage {
        name: "spend"
        picture: "mascot/excited"
        pictureSize: 340
        headline: Texts.TUTORIAL_SPEND_COINS

        StoryPoint { picture: "art/case"; text: Texts.TUTORIAL_OPEN_CASES }
        StoryPoint { picture: "art/ticket"; text: Texts.TUTORIAL_TAKE_PART_IN_RAFFLES }
        StoryPoint {
            picture: Edition.robux ? "art/robux" : "art/trade"
            text: Edition.robux ? Texts.TUTORIAL_STORE_PURCHASES : Texts.TUTORIAL_RECEIVE_ON_STEAM
        }
    }
    StoryPage {
        name: "trust"
        picture: "art/shield"
        pictureSize: 300
        kicker: Texts.TUTORIAL_FAIRNESS
        headline: Texts.TUTORIAL_WHY_TRUST

        Panel {
            spacing: Theme.margin

            IconLine { iconName: "chart"; text: Texts.TUTORIAL_PROVABLY_FAIR_LABEL; detail: Texts.TUTORIAL_PROVABLY_FAIR_DESCRIPTION }
            IconLine { iconName: "bolt"; color: Theme.gold; text: Texts.TUTORIAL_FAST_WITHDRAWALS_LABEL; detail: Texts.TUTORIAL_FAST_WITHDRAWALS_DESCRIPTION }
            IconLine { iconName: "wallet"; color: Theme.success; text: Texts.TUTORIAL_NO_HIDDEN_FEES_LABEL; detail: Texts.TUTORIAL_NO_HIDDEN_FEES_DESCRIPTION }
        }
    }
}
