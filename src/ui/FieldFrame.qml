import QtQuick
import Morvint.Ui

// The well that a text is typed into.
Rectangle {
    required property bool focused

    radius: 22
    color: Theme.ground
    border.width: 2
    border.color: focused ? Theme.accent : Theme.outline
}
