import QtQuick
import Morvint.Ui
import Morvint.Store

// A cell of the roll or the preview.
ItemCard {
    id: root

    required property bool isItem
    required property string imageURL
    required property string placeholder
    required property string label
    required itemColor

    ItemArt {
        anchors { fill: parent; margins: root.isItem ? Theme.tinyGap : Theme.gap; topMargin: Theme.margin; bottomMargin: 78 }
        url: root.imageURL
        placeholder: root.placeholder
        itemName: root.isItem ? root.label : ""
        itemColor: root.itemColor
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 14 }
        height: 60

        ItemName { anchors.centerIn: parent; width: parent.width; visible: root.isItem; name: root.label; size: 24 }
        RichLabel { anchors.fill: parent; visible: !root.isItem; markup: root.label; bold: true; centered: true; fit: true }
    }
}
