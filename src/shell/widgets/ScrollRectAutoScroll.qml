import QtQuick
import Morvint.Ui

// A carousel that centres one item after another, back and forth. A drag holds it until it has rested for a while.
// Delegates are `itemWidth` wide.
ListView {
    id: root

    required property real itemWidth
    property real waitTime: 4
    property bool forward: true
    property bool locked: false

    function lockMovement() { locked = true; }
    function unlockMovement() { locked = false; }

    function step() {
        if (currentIndex === (forward ? count - 1 : 0))
            forward = !forward;
        currentIndex += forward ? 1 : -1;
    }

    orientation: ListView.Horizontal
    spacing: Theme.smallGap
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: Math.round((width - itemWidth) / 2)
    preferredHighlightEnd: preferredHighlightBegin + itemWidth
    highlightMoveDuration: 600
    highlightMoveVelocity: -1
    onMovementStarted: lockMovement()
    onMovementEnded: unlockMovement()

    Timer {
        interval: 1000 * root.waitTime
        running: root.visible && root.count > 1 && !root.locked
        repeat: true
        onTriggered: root.step()
    }
}
