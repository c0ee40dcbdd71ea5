import QtQuick
import Morvint.Ui

// Text shown exactly as it is: for names and anything else from outside. One line unless given a wrap mode.
Text {
    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    // For a code or an id: each character as typed. The font's contextual forms would draw the "x" of "w9x8" as a
    // multiplication sign.
    property bool literalGlyphs: false

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    font.preferShaping: !literalGlyphs
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
