import QtQuick
import Morvint.Ui
import Morvint.Shell

// The canvas over the whole window. What it holds goes on the part that no cut-out covers, in a column as wide as
// the canvas's reference, in the middle. Only the sides are cut off, so that grounds can reach under the cut-outs.
Item {
    id: root

    required property SafeAreaFixer logic
    readonly property CanvasScaler canvas: logic.canvas
    readonly property size screenSize: Qt.size(parent.width, parent.height)
    default property alias content: column.data

    width: canvas.canvasWidth
    height: canvas.canvasHeight
    scale: canvas.scale
    transformOrigin: Item.TopLeft
    onScreenSizeChanged: canvas.SetScreenSize(screenSize.width, screenSize.height)
    Component.onCompleted: canvas.SetScreenSize(screenSize.width, screenSize.height)

    Binding { target: SafeArea; property: "top"; value: column.y }
    Binding { target: SafeArea; property: "bottom"; value: root.height - column.y - column.height }

    Item {
        x: (root.width - width) / 2
        width: root.canvas.referenceWidth
        height: root.height
        clip: x > 0.5

        Item {
            id: column

            objectName: "Screens"
            y: root.height * (1 - root.logic.anchorMaxY)
            width: parent.width
            height: root.height * (root.logic.anchorMaxY - root.logic.anchorMinY)
        }
    }
}
