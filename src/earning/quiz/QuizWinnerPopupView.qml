pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property QuizWinnerPopup logic

    popup: logic
    title: Texts.QUIZ_COMPLETED
    spacing: Theme.smallGap

    Hero { name: root.logic.mascotHasCoins ? "mascot/coins" : "mascot/excited"; size: 190; glow: Theme.gold }
    Heading { markup: root.logic.canContinue ? Texts.YOU_WON : Texts.QUIZ_PICK_CARD; color: Theme.gold; centered: true }

    GridLayout {
        Layout.topMargin: Theme.tinyGap
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: root.logic.cards

            QuizPrizeCard {
                required property int index

                objectName: "Card"
                Layout.fillWidth: true
                text: revealed ? prize : Texts.QUIZ_PICK_CARD
                onClicked: root.logic.ChooseReward(index)
            }
        }
    }

    footer: Button {
        objectName: "ContinueButton"
        kind: Button.Gold
        text: Texts.CONTINUE
        enabled: root.logic.canContinue
        opacity: enabled ? 1 : 0
        onClicked: root.logic.Continue()
    }
}
