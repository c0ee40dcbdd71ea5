import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A card that lays its children out in a column and takes their height.
Card {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.gap

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.smallGap
    }
}
