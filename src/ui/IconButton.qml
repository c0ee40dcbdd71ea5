import QtQuick
import Morvint.Ui

// A round button with an icon. Give it a `text` too, for screen readers.
Pressable {
    id: root

    required property string iconName
    property color color: Theme.raised
    property color iconColor: Theme.text
    property int size: Theme.smallControl

    implicitWidth: size
    implicitHeight: size
    opacity: enabled ? 1 : 0.45
    background: Rectangle { radius: root.size / 2; color: root.color }

    Icon { anchors.centerIn: parent; name: root.iconName; size: root.size / 2; color: root.iconColor }
}
