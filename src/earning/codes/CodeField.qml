import QtQuick
import Morvint.Ui

// A field for a short code.
TextField {
    implicitHeight: 104
    horizontalAlignment: TextInput.AlignHCenter
    font { pixelSize: 36; weight: Font.Bold; letterSpacing: 3; capitalization: Font.AllUppercase }
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
    maximumLength: 64
}
