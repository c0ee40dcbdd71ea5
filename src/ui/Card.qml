import QtQuick
import Morvint.Ui

Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Qt.alpha(Theme.outline, 0.6)
    border.width: 2
}
