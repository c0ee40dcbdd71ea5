import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store
import Morvint.Earning

PopupSheet {
    id: root

    required property RaffleWinnerPopup logic

    popup: logic
    title: logic.selfWin ? Texts.RAFFLE_YOU_WON : Texts.RAFFLE_WINNER
    spacing: Theme.smallGap

    RaffleAvatar {
        Layout.alignment: Qt.AlignHCenter
        url: root.logic.avatar
        size: 150
        border.color: Theme.gold

        Picture { x: 96; y: 84; name: "art/trophy"; size: 80 }
    }
    ColumnLayout {
        visible: !root.logic.selfWin
        spacing: 0

        PlainLabel { objectName: "WinnerName"; Layout.fillWidth: true; text: root.logic.otherName; size: 36; bold: true; centered: true }
        Paragraph { markup: Texts.PLAYER_WINS }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: root.logic.selfWin ? 360 : 250

        Glow {
            anchors.centerIn: parent
            width: 480
            height: 480
            visible: root.logic.selfWin
            rays: true
            color: Theme.gold
            opacity: 0.4

            NumberAnimation on rotation { running: root.logic.opened && root.logic.selfWin; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }
        ItemArt {
            anchors.centerIn: parent
            width: height * 1.5
            height: parent.height * 0.9
            url: root.logic.prize.skinSprite
            itemColor: root.logic.prize.color
            thumbnailSize: 512
        }
    }
    RafflePrizeName { prize: root.logic.prize }

    Paragraph { visible: !root.logic.selfWin; markup: Texts.GOOD_LUCK_NEXT_TIME }
    PlainLabel {
        Layout.fillWidth: true
        text: root.logic.winnerIdText
        size: 20
        color: Theme.muted
        centered: true
        literalGlyphs: true
    }

    footer: Button {
        objectName: "ContinueButton"
        kind: root.logic.selfWin ? Button.Gold : Button.Primary
        text: root.logic.selfWin ? root.logic.selfWinButtonText : Texts.CONTINUE
        onClicked: root.logic.selfWin ? root.logic.ContinueButtonSelf() : root.logic.ContinueButtonOther()
    }
}
