import QtQuick

// The canvas: 720 units wide, scaled to the part of the window that no notch covers. A window too wide for that
// gets a canvas of the least height, in its middle.
Item {
    id: root

    property real topInset: 0
    property real bottomInset: 0

    readonly property int leastHeight: 1280
    readonly property real safeHeight: parent.height - topInset - bottomInset

    x: (parent.width - width * scale) / 2
    y: topInset
    width: 720
    height: safeHeight / scale
    scale: Math.max(0.01, Math.min(parent.width / width, safeHeight / leastHeight))
    transformOrigin: Item.TopLeft
    clip: x > 0.5
}
