import QtQuick
import Morvint.Ui

// A white picture of assets/pictures, in any colour.
Image {
    property string picture
    property color color: Theme.text

    source: picture ? "image://tint/" + color.toString().slice(1) + "/" + picture : ""
    Accessible.ignored: true
}
