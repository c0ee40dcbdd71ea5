import QtQuick
import QtQuick.Templates as T
import Morvint.Ui

// The base of everything that can be tapped. `text` is its accessible name.
T.AbstractButton {
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: false
    scale: down ? 1 - Math.min(0.08, 14 / Math.max(width, 1)) : 1
    Accessible.role: Accessible.Button
    Accessible.name: text.replace(/<[^>]*>/g, " ").trim()

    Behavior on scale { NumberAnimation { duration: Theme.quick } }
}
