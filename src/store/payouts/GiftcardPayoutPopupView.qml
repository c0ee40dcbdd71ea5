import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

OverlayDialog {
    id: root

    required property GiftcardPayoutPopup logic

    overlay: logic
    title: Texts.GIFTCARD_PAYOUT_TITLE
    picture: "art/giftcard"
    onCloseClicked: logic.Hide()

    Heading { Layout.topMargin: -Theme.smallGap; markup: root.logic.rewardName; size: 30; centered: true }
    Pressable {
        objectName: "CopyButton"
        Layout.fillWidth: true
        padding: Theme.gap
        text: root.logic.code
        onClicked: root.logic.CopyButton()
        background: Card { color: Theme.ground; border.color: Theme.gold }
        contentItem: RowLayout {
            spacing: Theme.smallGap

            PlainLabel {
                Layout.fillWidth: true
                text: root.logic.code
                literalGlyphs: true
                size: 36
                color: Theme.gold
                bold: true
                centered: true
                wrapMode: Text.WrapAnywhere
                font.letterSpacing: 2
            }
            Icon { name: "copy"; color: Theme.muted }
        }
    }
    Panel {
        visible: root.logic.bonusShown
        color: Theme.raised
        padding: Theme.smallGap

        RowLayout {
            spacing: Theme.smallGap

            WebImage { implicitWidth: 112; implicitHeight: 92; url: root.logic.bonusIcon }
            RichLabel { Layout.fillWidth: true; markup: root.logic.bonusName; size: 25 }
        }
    }
    Paragraph { markup: root.logic.hint; size: 24 }
    ColumnLayout {
        spacing: Theme.tinyGap

        // Only the Robux edition's cards have a page to redeem them on.
        Button {
            objectName: "RedeemButton"
            visible: Edition.robux
            text: Texts.GIFTCARD_PAYOUT_BUTTON
            iconName: "external"
            kind: Button.Success
            onClicked: root.logic.RedeemButton()
        }
        Button {
            objectName: "SupportButton"
            visible: root.logic.supportShown
            text: Texts.ROBUX_PAYOUT_SUPPORT
            kind: Button.Bare
            onClicked: root.logic.SupportButton()
        }
    }
}
