import QtQuick
import Morvint.Ui
import Morvint.Store

// The 3D case, and the light that pours out of it once it is open. Give it a square.
Item {
    id: root

    required property Case3DRender logic
    readonly property color light: logic.scene ? logic.scene.insideLight : Theme.text
    readonly property real shine: logic.scene && logic.rendering ? Math.min(1, Math.max(0, logic.scene.opening - 0.3) * 7) : 0

    visible: logic.shown
    clip: !logic.isOpened

    Glow {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mouth.verticalCenter }
        width: root.width * 1.6 * root.shine
        height: width
        visible: root.shine > 0
        rays: true
        color: root.light

        RotationAnimation on rotation { from: 0; to: 360; duration: 14000; loops: Animation.Infinite; running: root.visible && root.shine > 0 }
    }
    Glow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.6
        width: root.width * 1.05
        height: root.height * 0.28
        visible: root.logic.rendering
        color: "black"
    }
    Scene3DLoader { anchors.fill: parent; render: root.logic; scene: root.logic.scene; file: Qt.resolvedUrl("Case3DScene.qml") }
    Glow {
        id: mouth
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.44 - height / 2
        width: root.width * 0.95
        height: root.height * 0.5
        color: Qt.lighter(root.light, 1.2)
        opacity: root.shine
    }
    Sparkles {
        anchors.centerIn: mouth
        width: root.width * 0.4
        height: 20
        running: root.shine > 0
        color: root.light
        rate: 45
        speed: 420
        spread: 28
    }
}
