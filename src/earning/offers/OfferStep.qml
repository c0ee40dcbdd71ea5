import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// One step of a multi-step offer: its number, or a tick once it is done.
RowLayout {
    id: root

    required property int index
    required property string instruction
    required property string reward
    required property bool completed
    readonly property color color: completed ? Theme.success : Theme.text

    spacing: Theme.smallGap

    Rectangle {
        implicitWidth: 52
        implicitHeight: 52
        radius: 26
        color: root.completed ? Theme.success : Theme.outline

        Icon { anchors.centerIn: parent; visible: root.completed; name: "check"; size: 30; color: Theme.darkText }
        PlainLabel { anchors.centerIn: parent; visible: !root.completed; text: root.index + 1; size: 24; bold: true }
    }
    PlainLabel { Layout.fillWidth: true; text: root.instruction; color: root.color; wrapMode: Text.Wrap }
    RichLabel { markup: root.reward; color: root.completed ? Theme.muted : Theme.gold; bold: true; wrapMode: Text.NoWrap }
}
