pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Shell

Item {
    id: root

    required property PopupSwitch logic

    Repeater {
        model: root.logic.popups

        ViewLoader {
            readonly property PopupController popup: logic

            width: root.width
            height: root.height
            z: popup.opened ? 1 : 0
        }
    }
}
