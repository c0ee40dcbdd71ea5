pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

// Tiles in rows of `columns`. A wide tile has a row to itself, and the tiles of a short row share its whole width.
Item {
    id: root

    required property HomeTiles logic
    property int columns: 2
    property int firstTint: 0
    readonly property var tints: ["#6C5CE7", "#12A58A", "#E8793A", "#D9468F", "#2F86EB", "#9B51E0"]

    function arrange() {
        const rows = [];
        for (let i = 0; i < tiles.count; ++i) {
            const tile = tiles.itemAt(i) as HomeTileView;
            if (!tile || !tile.wanted)
                continue;
            const last = rows[rows.length - 1];
            if (last && last.length < columns && !tile.wide && last[0].implicitHeight === tile.implicitHeight && !last[0].wide)
                last.push(tile);
            else
                rows.push([tile]);
        }
        let top = 0;
        for (const row of rows) {
            const step = (width + Theme.smallGap) / row.length;
            row.forEach((tile, place) => {
                tile.x = place * step;
                tile.y = top;
                tile.width = step - Theme.smallGap;
            });
            top += row[0].implicitHeight + Theme.smallGap;
        }
        implicitHeight = Math.max(0, top - Theme.smallGap);
    }

    Layout.fillWidth: true
    Layout.bottomMargin: implicitHeight > 0 ? 0 : -Theme.smallGap
    visible: logic.active
    onWidthChanged: Qt.callLater(arrange)

    Repeater {
        id: tiles
        model: root.logic.tiles
        onCountChanged: Qt.callLater(root.arrange)

        HomeTileView {
            required property int index

            tint: root.tints[(root.firstTint + Math.max(index, 0)) % root.tints.length]
            compact: root.columns > 2
            onWantedChanged: Qt.callLater(root.arrange)
            onImplicitHeightChanged: Qt.callLater(root.arrange)
        }
    }
}
