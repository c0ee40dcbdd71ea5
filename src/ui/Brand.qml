import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// The app's emblem and name.
RowLayout {
    id: root

    property int size: 60

    spacing: size / 4

    Picture { name: "logo/" + Edition.name.toLowerCase(); size: root.size }
    PlainLabel { text: Edition.name; size: root.size * 0.64; font.weight: Font.ExtraBold }
}
