import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Store

// The skin that a popup is about.
ItemCard {
    id: root

    required property ItemPopup popup

    Layout.fillWidth: true
    implicitHeight: 390
    radius: Theme.radius
    itemColor: popup.itemColor

    ItemArt {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: name.top; margins: Theme.gap; bottomMargin: 0 }
        url: root.popup.imageURL
        itemColor: root.popup.itemColor
        thumbnailSize: -1
    }
    ItemName {
        id: name

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        name: root.popup.itemName
        size: 34
    }
    Badge {
        anchors { left: parent.left; top: parent.top; margins: 20 }
        visible: text !== ""
        text: root.popup.itemCondition
        color: Qt.alpha(Theme.ground, 0.6)
    }
}
