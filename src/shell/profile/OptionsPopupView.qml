pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property OptionsPopup logic

    popup: logic
    title: Texts.PROFILE
    tall: true

    GridView {
        id: grid

        function scrollToTop() {
            contentY = originY - topMargin;
        }

        objectName: "Inventory"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: -Theme.tinyGap
        Layout.rightMargin: -Theme.tinyGap
        clip: true
        cellWidth: Math.floor(width / 3)
        cellHeight: 316
        currentIndex: -1
        model: root.logic.inventory
        topMargin: profile.height + Theme.tinyGap
        onTopMarginChanged: scrollToTop()
        onVisibleChanged: scrollToTop()

        // A tile's view must go before the tile does, even while the grid is hidden and makes no changes.
        delegate: ViewLoader { width: grid.cellWidth; height: grid.cellHeight; active: shown }

        // Not the `header`, which Qt 6.4 cannot make from a bound component.
        ProfileHeader {
            id: profile

            parent: grid.contentItem
            x: Theme.tinyGap
            y: grid.originY - grid.topMargin
            width: grid.width - 2 * x
            logic: root.logic
        }
    }

    footer: Paragraph { markup: root.logic.yourIdText; size: 20; fit: true; literalGlyphs: true }
}
