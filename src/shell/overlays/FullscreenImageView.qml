import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Rectangle {
    id: root

    required property FullscreenImage logic

    color: Qt.alpha(Theme.ground, 0.96)
    opacity: logic.isVisible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 180 } }

    InputShield { onClicked: root.logic.Hide() }
    WebImage { anchors { fill: parent; margins: Theme.smallGap } url: root.logic.imageURL }
    RichLabel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.largeGap }
        markup: Texts.TAP_TO_CONTINUE
        color: Theme.muted
    }
}
