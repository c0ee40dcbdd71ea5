import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A bar of equally wide Chips that switches between the pages of a tab.
Rectangle {
    id: root

    default property alias chips: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.smallControl + 2 * row.anchors.margins
    radius: Theme.radius
    color: Theme.raised

    RowLayout {
        id: row
        anchors { fill: parent; margins: 6 }
        spacing: 0
        Component.onCompleted: {
            for (const chip of Array.from(children)) {
                chip.Layout.fillWidth = true;
                chip.Layout.preferredWidth = 1;
            }
        }
    }
}
