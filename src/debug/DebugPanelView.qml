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
    // Built when first opened, since most runs never open it, and kept from then on.
    Loader { id: page; anchors.fill: parent; visible: root.logic.opened }
    Connections {
        target: root.logic
        function onOpenedChanged() {
            if (root.logic.opened && page.status === Loader.Null)
                page.setSource("DebugOptionsPage.qml", {panel: root.logic});
        }
    }
}
