import QtQuick
import Morvint.Ui
import Morvint.Shell

// The picture at `url` (on the web, or "resources://…"), with a spinner while there is none: while it loads, after a
// failed load without a placeholder until it is shown again and loads, and without an address. Give it a size.
ImageLoader {
    id: root

    Accessible.role: Accessible.Graphic

    Spinner {
        anchors.centerIn: parent
        visible: !root.ready
        size: 40
        color: Theme.muted
    }
}
