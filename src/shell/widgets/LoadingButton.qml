import QtQuick
import Morvint.Ui
import Morvint.Shell

// A Button that shows the state of a ButtonLoader, and takes no taps until that is idle.
Button {
    id: root

    required property ButtonLoader loader
    readonly property bool idle: loader.state === ButtonLoader.Idle
    readonly property bool loading: loader.state === ButtonLoader.Loading
    readonly property bool succeeded: loader.state === ButtonLoader.Succeeded

    contentItem.opacity: idle ? 1 : 0

    Spinner { anchors.centerIn: root.contentItem; visible: root.loading; size: 48; color: root.textColor }
    Rectangle {
        anchors.fill: parent
        radius: root.small ? 22 : Theme.radius
        color: root.succeeded ? Theme.success : Theme.danger
        visible: !root.idle && !root.loading

        Icon { anchors.centerIn: parent; name: root.succeeded ? "check" : "close"; size: 52 }
    }
    InputShield { visible: !root.idle }
}
