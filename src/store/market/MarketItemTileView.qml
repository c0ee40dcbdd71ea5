import QtQuick
import Morvint.Ui
import Morvint.Store

// A cell of the market's grid.
Item {
    id: root

    required property int entry

    signal tapped()

    objectName: logic.hash

    MarketItemTile { id: logic; entry: root.entry }
    PricePulse { face: logic; item: price }

    Pressable {
        objectName: "TileButton"
        anchors { fill: parent; margins: Theme.tinyGap }
        enabled: !logic.sold
        text: logic.itemName
        background: ItemCard { itemColor: logic.sold ? "" : logic.itemColor }
        onClicked: {
            root.tapped();
            logic.Button();
        }

        ItemArt {
            x: Theme.gap
            y: 44
            width: parent.width - 2 * x
            height: 150
            opacity: logic.sold ? 0.25 : 1
            itemName: logic.itemName
            itemColor: logic.itemColor
            url: logic.imageURL
        }
        Badge { x: 14; y: 14; visible: text !== ""; text: logic.wear; color: Qt.alpha(Theme.ground, 0.6) }
        FeaturedBadge { anchors { right: parent.right; top: parent.top; margins: 14 } face: logic }
        Badge {
            anchors { right: parent.right; top: parent.top; margins: 14 }
            visible: text !== ""
            iconName: "lock"
            text: logic.tradeLockText
            color: Qt.alpha(Theme.ground, 0.6)
            textColor: Theme.gold
        }
        RichLabel {
            x: Theme.smallGap
            y: 196
            width: parent.width - 2 * x
            height: 66
            opacity: logic.sold ? 0.4 : 1
            markup: logic.nameText
            size: 24
            centered: true
            fit: true
        }
        Rectangle {
            id: price
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            height: 60
            radius: Theme.smallRadius
            color: logic.sold ? Theme.outline : Theme.accent

            RichLabel {
                objectName: "Price"
                anchors { fill: parent; margins: Theme.tinyGap }
                markup: logic.priceText
                color: logic.sold ? Theme.muted : Theme.text
                bold: true
                centered: true
                fit: true
            }
        }
    }
}
