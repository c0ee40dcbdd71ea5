import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A column between the page margins that scrolls when it is too tall.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int sideMargin: Theme.margin
    property int topPadding: Theme.tinyGap
    property int bottomPadding: Theme.margin

    implicitHeight: contentHeight
    contentHeight: topPadding + column.implicitHeight + bottomPadding
    interactive: contentHeight > height + 1
    flickableDirection: Flickable.VerticalFlick
    clip: interactive

    ColumnLayout {
        id: column
        x: root.sideMargin
        y: root.topPadding
        width: root.width - 2 * root.sideMargin
        spacing: Theme.gap
    }
}
