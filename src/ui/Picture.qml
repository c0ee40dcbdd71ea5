import QtQuick

// A picture of assets/pictures by name, such as "art/gift", fitted into a square of `size`.
Image {
    required property string name
    property int size: 160

    source: name ? "qrc:/pictures/" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit
    // Drawn off the main thread, so that a screen full of pictures shows without waiting for them.
    asynchronous: true
    Accessible.ignored: true
}
