import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

PopupSheet {
    id: root

    required property MarketPurchasePopup logic
    readonly property MarketItemFace item: logic.item
    readonly property bool locked: item.tradeLockText !== ""

    popup: logic
    title: Texts.MARKET
    spacing: Theme.smallGap

    ItemCard {
        Layout.fillWidth: true
        implicitHeight: 420
        radius: Theme.radius
        itemColor: root.item.itemColor

        ItemArt {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: name.top; margins: Theme.largeGap; bottomMargin: 0 }
            scale: root.logic.imageScale
            opacity: root.item.sold ? 0.3 : 1
            thumbnailSize: -1
            itemColor: root.item.itemColor
            url: root.item.imageURL
        }
        RichLabel {
            id: name
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            markup: root.item.nameText
            size: 34
            centered: true
        }
        Badge { x: 20; y: 20; text: root.logic.conditionText; color: Qt.alpha(Theme.ground, 0.6) }
        FeaturedBadge { anchors { right: parent.right; top: parent.top; margins: 20 } face: root.item }
    }
    IconLine {
        iconName: root.item.sold ? "ban" : root.locked ? "lock" : "bolt"
        color: root.item.sold ? Theme.muted : root.locked ? Theme.gold : Theme.success
        text: root.item.sold ? Texts.MARKET_INFO_ITEM_SOLD_OUT
            : root.locked ? Texts.MARKET_TRADELOCK_LABEL + ": " + root.item.tradeLockText
            : Texts.MARKET_PURCHASE_INSTANTLY_WITHDRAWABLE
        detail: Texts.MARKET_PRICES_DISCLAIMER
    }
    LoadingButton {
        id: buy
        objectName: "BuyButton"
        loader: root.logic.buyButton
        opacity: root.logic.buyOpacity
        kind: root.item.sold ? Button.Secondary : Button.Primary
        text: root.item.sold ? root.item.priceText : Texts.BUY + "  ·  " + root.item.priceText
        onClicked: root.logic.Purchase()

        PricePulse { face: root.item; item: buy.contentItem }
    }

    Panel {
        id: recommended

        readonly property color tint: root.logic.gradientColor

        objectName: "Recommended"
        Layout.topMargin: Theme.tinyGap
        visible: task.wanted
        padding: Theme.smallGap
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Qt.tint(Theme.surface, Qt.alpha(recommended.tint, 0.4 * recommended.tint.a)) }
        }

        Paragraph { markup: Texts.MARKET_PURCHASE_RECOMMENDED_ACTION_HINT; size: Theme.captionSize }
        HomeTileView { id: task; Layout.fillWidth: true; tint: Theme.outline; logic: root.logic.recommendedTask }
    }
}
