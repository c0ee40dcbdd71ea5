import QtQuick
import Morvint.Ui
import Morvint.Shell

Item {
    required property InventoryPlaceholder logic

    Rectangle {
        anchors { fill: parent; margins: Theme.tinyGap }
        radius: 22
        color: Qt.alpha(Theme.ground, 0.55)
        border.color: Qt.alpha(Theme.outline, 0.5)
        border.width: 2

        Icon { anchors.centerIn: parent; name: "gift"; size: 64; color: Theme.outline }
    }
}
