pragma Singleton
import QtQuick

// How far down the toast reaches over the screens, in units of the canvas; 0 while there is none. A sheet keeps its
// header below it, so that a notice never hides the controls that it may be about.
QtObject {
    property real bottom: 0

    // The top of something that lies at least `gap` from the top, and below the toast while there is one.
    function below(gap: real): real {
        return Math.max(gap, bottom + Theme.tinyGap)
    }
}
