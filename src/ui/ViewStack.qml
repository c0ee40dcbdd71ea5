pragma ComponentBehavior: Bound
import QtQuick

// The views of a list of components, each filling this item, later ones on top.
Item {
    id: root

    property alias model: repeater.model

    Repeater {
        id: repeater
        ViewLoader { width: root.width; height: root.height }
    }
}
