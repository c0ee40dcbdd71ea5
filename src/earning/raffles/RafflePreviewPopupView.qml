import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store
import Morvint.Earning

PopupSheet {
    id: root

    required property RafflePreviewPopup logic

    popup: logic
    title: Texts.MORE_TICKETS
    spacing: Theme.smallGap

    Item {
        Layout.fillWidth: true
        implicitHeight: 320

        Glow { anchors.centerIn: parent; width: 620; height: 400; color: Theme.colorOr(root.logic.prize.color, Theme.accent); opacity: 0.45 }
        Item3DRenderView { anchors.centerIn: parent; width: 540; height: 360; visible: !root.logic.showsSprite; logic: root.logic.item3DRender }
        ItemArt { anchors.fill: parent; visible: root.logic.showsSprite; url: root.logic.prize.skinSprite; thumbnailSize: 512; glow: 0 }
        Badge { color: Theme.raised; iconName: "clock"; text: Texts.RAFFLE_IN + " " + root.logic.timerText }
    }
    RafflePrizeName { prize: root.logic.prize }

    Panel {
        color: Theme.raised
        padding: Theme.smallGap

        RowLayout {
            spacing: 20

            NumberAnimation on opacity { id: arrival; running: false; from: 0; to: 1; duration: 500 }

            RaffleAvatar { url: root.logic.lastParticipantAvatar }
            ColumnLayout {
                spacing: 0

                RichLabel { markup: Texts.LAST_PARTICIPANTS; size: Theme.captionSize; color: Theme.muted }
                PlainLabel { objectName: "LastParticipant"; Layout.fillWidth: true; text: root.logic.lastParticipant; bold: true; wrapMode: Text.Wrap }
            }
        }
        Connections {
            function onParticipantReported(changed: bool) {
                if (changed || arrival.running)
                    arrival.restart();
            }

            target: root.logic
        }
    }

    Paragraph { markup: Edition.robux ? Texts.RAFFLE_PREVIEW_BUY_TICKETS_ROBLOX : Texts.RAFFLE_PREVIEW_BUY_TICKETS; size: 24 }

    footer: [
        Stepper {
            onPressed: control => root.logic.ModifyTickets(control)
            onReleased: root.logic.ModifyTicketsAutoStop()

            Item { Layout.fillWidth: true }
            Picture { name: root.logic.prize.ticketIcon; size: 96 }
            PlainLabel { objectName: "Count"; text: "× " + root.logic.count; size: 52; bold: true }
            Item { Layout.fillWidth: true }
        },
        LoadingButton {
            objectName: "BuyButton"
            loader: root.logic.buttonLoader
            text: Texts.BUY + " · " + root.logic.cost
            opacity: root.logic.buttonOpacity
            onClicked: root.logic.BuyTickets()
        }
    ]
}
