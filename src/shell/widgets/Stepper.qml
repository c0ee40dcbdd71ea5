import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// The buttons "Minus" and "Plus", with its children between them. The logic repeats the step with a HoldRepeat from
// `pressed`, which names the button, until `released`.
RowLayout {
    id: root

    default property alias content: middle.data
    property color color: Theme.accent

    signal pressed(control: string)
    signal released()

    spacing: Theme.smallGap

    IconButton {
        objectName: "Minus"
        iconName: "minus"
        text: "−"
        size: 88
        color: root.color
        onDownChanged: down ? root.pressed(objectName) : root.released()
    }
    RowLayout { id: middle; Layout.fillWidth: true; spacing: Theme.smallGap }
    IconButton {
        objectName: "Plus"
        iconName: "plus"
        text: "+"
        size: 88
        color: root.color
        onDownChanged: down ? root.pressed(objectName) : root.released()
    }
}
