import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Store

Item {
    id: root

    required property SkinsTab logic
    readonly property bool hasMarket: logic.market !== null

    Segments {
        id: pages
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: (opacity - 1) * height
        opacity: root.hasMarket ? root.logic.navigationOpacity : 0
        visible: opacity > 0
        LayoutMirroring.enabled: root.logic.marketFirst
        LayoutMirroring.childrenInherit: true

        Chip {
            objectName: "CasesButton"
            text: Texts.MARKET_CASES
            selected: root.logic.cases.active
            onClicked: root.logic.CasesButton()
        }
        Chip {
            objectName: "MarketButton"
            text: Texts.MARKET
            selected: !root.logic.cases.active
            onClicked: root.logic.MarketButton()

            Badge { x: parent.width - width - Theme.tinyGap; y: -4; visible: root.logic.marketBeta; text: "β" }
        }
    }

    Item {
        anchors { fill: parent; topMargin: (pages.height + Theme.smallGap) * pages.opacity }

        ViewLoader { anchors.fill: parent; logic: root.logic.cases }
        ViewLoader { anchors.fill: parent; logic: root.logic.market }
    }
}
