pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Earning

Row {
    id: root

    required property DifficultyProgress logic
    readonly property int size: 20
    readonly property color color: Qt.hsva(0.33 * (1 - logic.gradient), 0.72, 0.98, 1) // green to red

    spacing: 6

    Repeater {
        model: root.logic.dots

        Rectangle {
            id: dot

            required property real modelData

            width: root.size
            height: root.size
            radius: root.size / 2
            color: Theme.outline

            Item {
                width: root.size * dot.modelData
                height: root.size
                clip: dot.modelData < 1

                Rectangle { width: root.size; height: root.size; radius: dot.radius; color: root.color }
            }
        }
    }
}
