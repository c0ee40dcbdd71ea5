import QtQuick
import Morvint.Ui

// One choice among several. The screen's logic says which is `selected`.
Pressable {
    id: root

    property bool selected: false

    implicitHeight: Theme.smallControl
    horizontalPadding: Theme.gap
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: Rectangle {
        radius: 22
        color: root.selected ? Theme.accent : Theme.raised

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }
    contentItem: RichLabel {
        markup: root.text
        size: 25
        color: root.selected ? Theme.text : Theme.muted
        bold: true
        centered: true
        fit: true
    }
}
