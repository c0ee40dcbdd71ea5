import QtQuick
import Morvint.Ui
import Morvint.Debug

Item {
    id: root

    required property DebugPanel logic

    PlainLabel { x: Theme.tinyGap; text: root.logic.devLabel; size: Theme.captionSize; color: Theme.success }
    IconButton {
        objectName: "DebugTrigger"
        x: root.width - 0.85 * width
        y: 0.6 * root.height
        visible: root.logic.trigger
        size: 64
        color: Qt.alpha(Theme.gold, 0.8)
        iconName: "bug"
        iconColor: Theme.darkText
        text: "Debug panel"
        onClicked: root.logic.Open()
    }
    KeptLoader {
        anchors.fill: parent
        visible: root.logic.opened
        wanted: root.logic.opened
        file: Qt.resolvedUrl("DebugOptionsPage.qml")
        properties: ({panel: root.logic})
    }
}
