import QtQuick

// A picture of assets/pictures by name, such as "art/gift", fitted into a square of `size`.
Image {
    required property string name
    property int size: 160

    source: name ? "qrc:/pictures/" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
