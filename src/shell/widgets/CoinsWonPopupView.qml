import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property CoinsWonPopup logic

    popup: logic
    title: logic.title

    Item {
        Layout.fillWidth: true
        implicitHeight: 400

        Glow {
            anchors.centerIn: parent
            width: 500
            height: 500
            rays: true
            color: Theme.gold
            opacity: 0.4

            NumberAnimation on rotation { running: root.logic.opened; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
        }
        Hero { anchors.centerIn: parent; name: "mascot/coins"; size: 340; glow: Theme.gold }
    }
    Paragraph { Layout.bottomMargin: -Theme.gap; markup: Texts.YOU_EARNED; size: Theme.headingSize }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.smallGap
        spacing: Theme.smallGap

        PlainLabel {
            objectName: "Amount"
            text: root.logic.countUp.running ? "+" + root.logic.countUp.value : root.logic.amount
            size: 88
            color: Theme.gold
            bold: true
        }
        Picture { name: "sprites/0"; size: 80 }
    }

    footer: Button {
        objectName: "CollectButton"
        kind: Button.Gold
        text: Texts.REFERRAL_REWARD_CLAIM_BUTTON
        onClicked: root.logic.CollectButton()
    }
}
