import QtQuick
import Morvint.Ui

// Text shown exactly as it is: for names and anything else from outside. One line unless given a wrap mode.
Text {
    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
