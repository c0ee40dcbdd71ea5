import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Item {
    id: root

    required property InfiniteLoading logic

    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.LOADING

    InputShield {}
    Rectangle {
        anchors { fill: parent; topMargin: -SafeArea.top; bottomMargin: -SafeArea.bottom }
        color: Theme.scrim

        // Fades in, so that a quick answer causes no flash.
        NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 300; easing.type: Easing.InQuad }
        Spinner { anchors.centerIn: parent; size: 132 }
        Picture { anchors.centerIn: parent; name: "sprites/0"; size: 68 }
    }
}
