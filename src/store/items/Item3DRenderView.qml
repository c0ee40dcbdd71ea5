import QtQuick
import Morvint.Ui
import Morvint.Store

// A weapon skin in 3D: a drag turns it and a tap zooms. Give it a size, about 3 wide to 2 high.
Item {
    id: root

    required property Item3DRender logic

    Scene3DLoader {
        anchors.fill: parent
        render: root.logic
        scene: root.logic.scene
        file: Qt.resolvedUrl("Item3DScene.qml")
        scale: root.logic.isZoomed ? 1.4 : 1

        Behavior on scale { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
    }
    MouseArea {
        property point last
        property bool dragging

        objectName: "ItemHandle"
        anchors.fill: parent
        enabled: root.logic.rendering
        preventStealing: true
        onPressed: mouse => {
            last = Qt.point(mouse.x, mouse.y);
            dragging = false;
        }
        onPositionChanged: mouse => {
            dragging = dragging || Math.hypot(mouse.x - last.x, mouse.y - last.y) > Theme.smallGap;
            if (!dragging)
                return;
            root.logic.PointerDrag(mouse.x - last.x, last.y - mouse.y);
            last = Qt.point(mouse.x, mouse.y);
        }
        onClicked: root.logic.PointerClick(dragging)
    }
}
