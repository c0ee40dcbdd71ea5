import QtQuick
import Morvint.Ui

// The ground of an item's tile, lit from below in the colour of its rarity.
Rectangle {
    id: root

    // As it comes with the item; it may be missing or malformed.
    property string itemColor
    readonly property color tint: Theme.colorOr(itemColor, Theme.muted)

    radius: 22
    border.color: Qt.tint(Theme.raised, Qt.alpha(tint, 0.3))
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0.15; color: Theme.raised }
        GradientStop { position: 1; color: Qt.tint(Theme.surface, Qt.alpha(root.tint, 0.38)) }
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width * 0.5
        height: 6
        radius: 3
        color: root.tint
    }
}
