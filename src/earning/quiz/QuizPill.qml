import QtQuick
import Morvint.Ui

// A figure of the quiz's top line, behind an icon or a picture.
Pressable {
    id: root

    property string iconName
    property string picture

    implicitHeight: 64
    horizontalPadding: 20
    background: Card { radius: height / 2 }
    contentItem: Row {
        spacing: 12

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.iconName; size: 28; color: Theme.accentLight }
        Picture { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.picture; size: 46 }
        PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: root.text; size: root.picture ? Theme.headingSize : 24; bold: true }
    }
}
