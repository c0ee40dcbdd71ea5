import QtQuick
import Morvint.Ui
import Morvint.Shell

// The picture of something on sale, with an aura and sparks; or dimmed under a padlock while it cannot be bought.
Item {
    id: root

    required property string url
    required property bool locked
    property int size: 150

    implicitWidth: size
    implicitHeight: size

    Glow {
        anchors.centerIn: parent
        width: root.size * 1.3
        height: width
        visible: !root.locked
        rays: true
        color: Theme.success
        opacity: 0.35
    }
    WebImage { anchors.fill: parent; url: root.url; opacity: root.locked ? 0.25 : 1 }
    Sparkles { anchors { fill: parent; topMargin: root.size / 2 } running: !root.locked; scale: 0.6; rate: 3 }
    Picture { anchors.centerIn: parent; visible: root.locked; name: "art/lock"; size: root.size * 0.6 }
}
