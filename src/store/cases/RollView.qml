pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Store

ReelWindow {
    id: root

    required property Roll logic

    height: 340
    reel: logic.reel
    pitch: logic.cellWidth
    model: logic.frames
    onVisibleChanged: if (visible) entrance.restart()

    delegate: RewardFrameView {
        required property bool isRewardFrame

        width: root.cellWidth
        height: root.cellHeight
        scale: root.reel.stopped && isRewardFrame ? 1.08 : 1
        opacity: root.reel.stopped && !isRewardFrame ? 0.3 : 1
        border.width: root.reel.stopped && isRewardFrame ? 5 : 2
        border.color: Qt.alpha(tint, root.reel.stopped && isRewardFrame ? 1 : 0.35)

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    NumberAnimation on opacity { id: entrance; from: 0; to: 1; duration: Theme.fade }

    Item {
        anchors.fill: parent
        opacity: root.reel.stopped ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 300 } }

        Glow { anchors.centerIn: parent; width: 70; height: root.height * 1.5; color: Theme.gold; opacity: 0.55 }
        Rectangle { anchors.centerIn: parent; width: 4; height: root.height; color: Theme.gold }
    }
    Rectangle { width: root.width; height: 3; color: Qt.alpha(Theme.gold, 0.6) }
    Rectangle { y: root.height - height; width: root.width; height: 3; color: Qt.alpha(Theme.gold, 0.6) }
}
