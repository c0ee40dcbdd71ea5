import QtQuick
import Morvint.Ui
import Morvint.Shell

Pressable {
    id: root

    required property NavItemHighlighter logic
    readonly property color color: logic.focused ? Theme.accentLight : Theme.muted

    objectName: logic.objectName
    text: logic.label
    Accessible.role: Accessible.PageTab
    onClicked: logic.Open()

    Rectangle {
        anchors.centerIn: icon
        width: Math.min(96, root.width - Theme.smallGap)
        height: 64
        radius: 24
        color: Qt.alpha(Theme.accent, 0.22)
        opacity: root.logic.focused ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }
    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        name: root.logic.icon
        size: 48
        color: root.color
        scale: root.logic.focused ? 1 : 0.85

        Behavior on scale { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutBack } }
    }
    RichLabel {
        anchors { left: parent.left; right: parent.right; top: icon.bottom; margins: 4; topMargin: 12 }
        markup: root.text
        size: 21
        color: root.color
        bold: true
        centered: true
        fit: true
    }
    NotificationDotView {
        anchors { horizontalCenter: icon.right; verticalCenter: icon.top; verticalCenterOffset: 2 }
        logic: root.logic.dot
    }
}
