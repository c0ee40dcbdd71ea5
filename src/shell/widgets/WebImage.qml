import QtQuick
import Morvint.Ui
import Morvint.Shell

// The picture at `url` (on the web, or "resources://…"), with a spinner while it loads. Give it a size.
ImageLoader {
    id: root

    Accessible.role: Accessible.Graphic

    Spinner {
        anchors.centerIn: parent
        visible: root.loading
        size: 40
        color: Theme.muted
    }
}
