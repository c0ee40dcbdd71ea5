import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

Panel {
    id: root

    required property GiftcardShopTile logic

    objectName: logic.objectName
    padding: 20
    border.color: logic.hasBonus ? Qt.alpha(Theme.gold, 0.6) : Qt.alpha(Theme.outline, 0.6)

    RowLayout {
        spacing: Theme.gap

        RobuxHeap { url: root.logic.iconURL; locked: root.logic.locked; size: 116 }
        ColumnLayout {
            spacing: 0
            opacity: root.logic.locked ? 0.5 : 1

            Paragraph { markup: Texts.ROBUX_GIFTCARD; size: Theme.captionSize; centered: false; fit: true }
            Heading { markup: root.logic.amountText; size: Theme.titleSize; fit: true }
        }
        Button {
            objectName: "BuyButton"
            Layout.preferredWidth: 204
            small: true
            enabled: !root.logic.locked
            kind: enabled ? Button.Primary : Button.Secondary
            text: root.logic.priceText
            contentItem.opacity: root.logic.priceOpacity
            onClicked: root.logic.Purchase()
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 84
        visible: root.logic.hasBonus
        radius: Theme.smallRadius
        color: Qt.alpha(Theme.gold, 0.12)

        WebImage { x: 20; y: 4; width: 76; height: 76; url: root.logic.bonusIconURL; placeholder: "art/gift" }
        RichLabel {
            anchors { fill: parent; leftMargin: 140; rightMargin: Theme.smallGap }
            markup: root.logic.bonusText
            color: Theme.gold
            bold: true
            fit: true
        }
    }
}
