import QtQuick
import Morvint.Ui

// One of assets/pictures/icons, in any colour.
Tinted {
    required property string name
    property int size: 40

    picture: name ? "icons/" + name : ""
    sourceSize: Qt.size(size, size)
}
