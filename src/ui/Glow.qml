import QtQuick

// A soft light to put behind something; with `rays`, a sunburst. Give it a size.
Tinted {
    property bool rays: false

    picture: rays ? "rays" : "glow"
    sourceSize: rays ? Qt.size(512, 512) : Qt.size(128, 128)
    // Drawn off the main thread, as a Picture is: a sunburst takes several milliseconds to draw.
    asynchronous: true
}
