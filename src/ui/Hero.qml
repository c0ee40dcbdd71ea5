import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// The lit picture at the top of a popup or page, such as "mascot/happy". It pops in when it appears.
Item {
    id: root

    required property string name
    property int size: 260
    property color glow: Theme.accent

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: size
    implicitHeight: size
    onVisibleChanged: if (visible) pop.restart()
    onNameChanged: pop.restart()

    Glow {
        anchors.centerIn: parent
        width: root.size * 1.6
        height: root.size * 1.25
        color: root.glow
        opacity: 0.4
    }
    Picture {
        anchors.centerIn: parent
        name: root.name
        size: root.size

        NumberAnimation on scale {
            id: pop
            from: 0.8
            to: 1
            duration: 350
            easing.type: Easing.OutBack
        }
    }
}
