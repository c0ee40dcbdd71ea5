import QtQuick
import Morvint.Ui
import Morvint.Shell

// The picture at `url` (on the web, or "resources://…"), with a spinner while there is none: while it loads, after a
// failed load without a placeholder until it is shown again and loads, and without an address. Give it a size.
ImageLoader {
    id: root

    Accessible.role: Accessible.Graphic

    // The spinner lies on a dim disc of its own, so that it reads on the bright middle of a glow as well as on a card.
    Rectangle {
        anchors.centerIn: parent
        visible: !root.ready
        width: 60
        height: width
        radius: width / 2
        color: Theme.scrim

        Spinner {
            anchors.centerIn: parent
            size: 40
            color: Theme.text
        }
    }
}
