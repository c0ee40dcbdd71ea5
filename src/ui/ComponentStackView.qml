pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui

Item {
    id: root

    required property ComponentStack logic

    Repeater {
        model: root.logic.layers

        ViewLoader { width: root.width; height: root.height }
    }
}
