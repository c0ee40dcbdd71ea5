import QtQuick
import Morvint.Ui
import Morvint.Shell

// A participant's picture in a ring.
Rectangle {
    id: root

    required property string url
    property int size: 72

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.ground
    border { width: 3; color: Theme.accentLight }

    WebImage {
        anchors { fill: parent; margins: 6 }
        radius: width / 2
        crop: true
        url: root.url || "resources://avatar"
        placeholder: "avatar"
    }
}
