import QtQuick
import Morvint.Ui

// The ground of a whole screen, lit from above. It reaches under the cut-outs.
Rectangle {
    id: root

    property color light: Theme.accent

    anchors { fill: parent; topMargin: -SafeArea.top; bottomMargin: -SafeArea.bottom }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.ground, Qt.alpha(root.light, 0.24)) }
        GradientStop { position: 0.45; color: Theme.ground }
    }
}
