import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

OverlayDialog {
    id: root

    required property RobuxPayoutPopup logic

    readonly property int panel: logic.panel
    readonly property color headerColor: panel === RobuxPayoutPopup.Result ? Theme.success
                                       : panel === RobuxPayoutPopup.Loading ? Theme.gold : Theme.accent

    component Page: ColumnLayout { spacing: Theme.gap }
    component Price: Heading { size: 52; centered: true; fit: true }
    component Guide: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: Button.Secondary
        small: true
    }

    overlay: logic
    title: Texts.ROBUX_PAYOUT_TITLE
    closable: logic.exitShown
    onCloseClicked: logic.Hide()

    Page {
        visible: root.panel === RobuxPayoutPopup.Prepare

        Hero { name: "art/gamepass"; size: 220; glow: root.headerColor }
        Paragraph { markup: Texts.ROBUX_PAYOUT_HINT_1; color: Theme.text }
        Panel { color: Theme.ground; Price { markup: root.logic.pricePrepare } }
        Paragraph { markup: Texts.ROBUX_PAYOUT_HINT_2; size: 24 }
        Button {
            objectName: "SearchButton"
            text: Texts.ROBUX_PAYOUT_GAMEPASS_READY_BUTTON
            kind: Button.Success
            onClicked: root.logic.SearchButton()
        }
    }

    Page {
        readonly property bool buying: root.panel === RobuxPayoutPopup.Loading

        visible: buying || root.panel === RobuxPayoutPopup.Searching

        Hero { name: parent.buying ? "mascot/working" : "mascot/thinking"; glow: root.headerColor }
        Heading {
            markup: parent.buying ? Texts.ROBUX_PAYOUT_PURCHASING_GAMEPASS : Texts.ROBUX_PAYOUT_SEARCHING
            centered: true
        }
        Paragraph { markup: parent.buying ? Texts.ROBUX_PAYOUT_PAYOUT_IN_PROGRESS : Texts.ROBUX_PAYOUT_SEARCHING_HINT }
        Spinner { Layout.alignment: Qt.AlignHCenter; color: root.headerColor }
    }

    Page {
        visible: root.panel === RobuxPayoutPopup.Gamepass

        Paragraph { markup: Texts.ROBUX_PAYOUT_PURCHASE_QUESTION; color: Theme.text }
        Panel {
            color: Theme.ground

            WebImage { Layout.fillWidth: true; implicitHeight: 200; visible: url !== ""; url: root.logic.gamepassImage }
            PlainLabel { Layout.fillWidth: true; text: root.logic.gamepassName; size: Theme.headingSize; bold: true; centered: true }
            Price { markup: root.logic.priceFound; size: 42 }
        }
        ColumnLayout {
            spacing: Theme.smallGap

            Button { objectName: "YesButton"; text: Texts.ROBUX_PAYOUT_YES; kind: Button.Success; onClicked: root.logic.PayoutButton() }
            Button { objectName: "NoButton"; text: Texts.ROBUX_PAYOUT_NO; kind: Button.Secondary; onClicked: root.logic.FallbackButton() }
        }
    }

    RobuxFallbackPanel { visible: root.panel === RobuxPayoutPopup.Fallback; logic: root.logic }

    Page {
        visible: root.panel === RobuxPayoutPopup.Result

        Hero { name: "art/robux"; glow: root.headerColor }
        Heading { markup: Texts.ROBUX_PAYOUT_DONE; color: root.headerColor; centered: true }
        Badge { Layout.alignment: Qt.AlignHCenter; text: root.logic.payoutDate; iconName: "clock"; color: Theme.raised }
        MenuRow {
            objectName: "PendingRobuxButton"
            visible: root.logic.pendingShown
            iconName: "history"
            text: root.logic.pendingText
            onClicked: root.logic.PendingRobuxButton()
        }
        Button { objectName: "DoneButton"; text: Texts.CONTINUE; onClicked: root.logic.Hide() }
    }

    RowLayout {
        visible: root.logic.videoShown || root.logic.textShown
        spacing: Theme.smallGap

        Guide {
            objectName: "VideoButton"
            visible: root.logic.videoShown
            text: Texts.ROBUX_PAYOUT_VIDEO_BUTTON
            iconName: "video"
            onClicked: root.logic.TutorialButtonVideo()
        }
        Guide {
            objectName: "TextButton"
            visible: root.logic.textShown
            text: Texts.ROBUX_PAYOUT_TEXT_BUTTON
            iconName: "info"
            onClicked: root.logic.TutorialButtonText()
        }
    }
    Guide {
        objectName: "SupportButton"
        Layout.topMargin: -Theme.smallGap
        Layout.bottomMargin: -Theme.smallGap
        visible: root.logic.supportShown
        text: Texts.ROBUX_PAYOUT_SUPPORT
        kind: Button.Bare
        onClicked: root.logic.SupportButton()
    }
}
