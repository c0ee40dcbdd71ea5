pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Shell

Item {
    id: root

    required property TabSwitch logic

    Repeater {
        model: root.logic.tabs

        ViewLoader {
            readonly property Tab tab: logic

            width: root.width
            height: root.height
            opacity: tab.opacity
            enabled: tab.isVisible
        }
    }
}
