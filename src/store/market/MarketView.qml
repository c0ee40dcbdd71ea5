pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Store

Item {
    id: root

    required property Market logic

    MarketSettingsView {
        id: toolbar
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        logic: root.logic.toolbar
    }

    GridView {
        id: grid
        objectName: "Products"
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.smallGap }
        visible: !root.logic.loading
        clip: true
        cellWidth: Math.floor(width / 2)
        cellHeight: 368
        cacheBuffer: 0
        bottomMargin: Theme.smallGap
        currentIndex: -1
        reuseItems: true
        model: root.logic.list.rows
        onMovementStarted: toolbar.stopTyping()

        delegate: MarketItemTileView {
            width: grid.cellWidth
            height: grid.cellHeight
            onTapped: toolbar.stopTyping()
        }
    }
    Connections {
        target: root.logic.list

        function onRefreshed() {
            grid.cancelFlick();
            grid.positionViewAtBeginning();
        }
    }

    ListNotice {
        objectName: "Notice"
        anchors.centerIn: grid
        width: root.width - 2 * Theme.largeGap
        visible: loading || failed || root.logic.list.noItems
        loading: root.logic.loading
        failed: root.logic.failed
        text: failed ? Texts.CONNECTION_ERROR_DESCRIPTION : Texts.MARKET_NO_ITEMS
        buttonText: failed ? Texts.RETRY : ""
        onClicked: root.logic.Retry()
    }
}
