import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// One step of a multi-step offer: its number, or a tick once it is done. Placed by anchors, since a row layout inside
// the panel's column kept the first step's wrapped text at the height of its first, narrow pass.
Item {
    id: root
    objectName: "OfferStep"

    required property int index
    required property string instruction
    required property string reward
    required property bool completed
    readonly property color color: completed ? Theme.success : Theme.text

    Layout.fillWidth: true
    implicitHeight: Math.max(mark.height, label.implicitHeight)

    Rectangle {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        radius: 26
        color: root.completed ? Theme.success : Theme.outline

        Icon { anchors.centerIn: parent; visible: root.completed; name: "check"; size: 30; color: Theme.darkText }
        PlainLabel { anchors.centerIn: parent; visible: !root.completed; text: root.index + 1; size: 24; bold: true }
    }
    PlainLabel {
        id: label
        anchors { left: mark.right; right: rewardLabel.left; margins: Theme.smallGap; verticalCenter: parent.verticalCenter }
        text: root.instruction
        color: root.color
        wrapMode: Text.Wrap
    }
    RichLabel {
        id: rewardLabel
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        markup: root.reward
        color: root.completed ? Theme.muted : Theme.gold
        bold: true
        wrapMode: Text.NoWrap
    }
}
