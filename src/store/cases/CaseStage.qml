import QtQuick
import Morvint.Ui
import Morvint.Shell
import Morvint.Store

// The chosen case, in its own light.
Rectangle {
    id: root

    required property Cases logic
    required property real framed
    // From 0 to 1 as the case sinks to make room for the roll.
    property real sunk: logic.rolling ? 1 : 0

    radius: Theme.largeRadius
    border { width: 2; color: Qt.alpha(root.logic.particleColor, 0.25) }
    gradient: Gradient {
        GradientStop { position: 0; color: root.logic.gradientUp; Behavior on color { ColorAnimation { duration: 350 } } }
        GradientStop { position: 1; color: root.logic.gradientDown; Behavior on color { ColorAnimation { duration: 350 } } }
    }
    clip: true

    Behavior on sunk { enabled: root.logic.rolling; NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

    Connections {
        target: root.logic
        function onCaseShown() { entrance.restart(); }
    }

    Item {
        id: spot

        property real pop: 1
        readonly property real fitted: Math.min(1, (root.height - 70) / height)

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -34 * root.framed + root.height * 0.23 * root.sunk
        width: 680
        height: 680
        visible: !root.logic.result.active
        scale: pop * fitted * (1.1 - 0.1 * root.framed - 0.25 * root.sunk)

        NumberAnimation { id: entrance; target: spot; property: "pop"; from: 0.75; to: 1; duration: 380; easing.type: Easing.OutBack }

        Glow {
            anchors.centerIn: parent
            width: 860
            height: 860
            rays: true
            color: root.logic.particleColor
            opacity: 0.3 * root.framed

            RotationAnimation on rotation { from: 0; to: 360; duration: 60000; loops: Animation.Infinite; running: spot.visible }
        }
        Glow { anchors.centerIn: parent; width: 760; height: 640; color: root.logic.particleColor; opacity: 0.45 }
        Sparkles { anchors { fill: parent; margins: 70; topMargin: 160 } color: root.logic.particleColor }
        Case3DRenderView { anchors.fill: parent; logic: root.logic.render }
        WebImage {
            objectName: "CaseImage"
            anchors { fill: parent; margins: 60; topMargin: 100 }
            visible: url !== ""
            placeholder: "art/case"
            url: root.logic.caseImage
        }
    }
}
