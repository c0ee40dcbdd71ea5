import QtQuick
import Morvint.Ui
import Morvint.Shell

// The row of a carousel. Give it a model and a delegate whose items are `itemWidth` wide.
ListView {
    id: root

    required property ScrollRectAutoScroll logic
    readonly property real range: contentWidth + leftMargin + rightMargin - width
    readonly property real shownPosition: range > 0 ? (contentX - originX + leftMargin) / range : 0
    required property real itemWidth

    function tellRow() { logic.SetRow(count, width, itemWidth); }
    // Only while the user leaves the row alone.
    function follow() {
        if (!moving && range > 0)
            contentX = originX - leftMargin + logic.position * range;
    }

    orientation: ListView.Horizontal
    spacing: Theme.smallGap
    leftMargin: logic.padding
    rightMargin: logic.padding
    onCountChanged: tellRow()
    onWidthChanged: tellRow()
    onItemWidthChanged: tellRow()
    onDragStarted: logic.BeginDrag()
    onDragEnded: logic.EndDrag()
    onMovingChanged: logic.Moved(shownPosition, moving)
    onContentXChanged: if (moving) logic.Moved(shownPosition, true)
    onRangeChanged: follow()

    Connections {
        target: root.logic

        function onPositionChanged() { root.follow(); }
    }
}
