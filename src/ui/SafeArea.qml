pragma Singleton
import QtQuick

// How far the screen's cut-outs reach over the top and the bottom of the part of the canvas that holds the screens,
// in units of the canvas. A ground or a dimming of the whole screen reaches out by these to the screen's edges.
QtObject {
    property real top: 0
    property real bottom: 0
}
