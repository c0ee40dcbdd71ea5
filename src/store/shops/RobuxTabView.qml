import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

ScrollColumn {
    id: root

    required property RobuxTab logic

    Pressable {
        id: promo

        readonly property color color: root.logic.promoColor || Theme.raised

        objectName: "PromoTile"
        Layout.fillWidth: true
        implicitHeight: 180
        visible: root.logic.promoShown
        text: Texts.OPEN
        onClicked: root.logic.PromoTileButton()

        background: Card {
            border.color: Qt.alpha(Qt.lighter(promo.color, 1.6), 0.45)
            gradient: Gradient {
                GradientStop { position: 0; color: promo.color }
                GradientStop { position: 1; color: Qt.darker(promo.color, 1.7) }
            }

            Sparkles {
                anchors { fill: parent; margins: Theme.gap; topMargin: parent.height / 2 }
                running: root.logic.promoParticlesColor !== ""
                color: root.logic.promoParticlesColor || Theme.gold
                rate: 5
            }
        }
        contentItem: WebImage { url: root.logic.promoImageURL; radius: Theme.radius }
    }

    RobuxShopView { logic: root.logic.robuxShop }
    Repeater {
        model: root.logic.giftcards

        GiftcardShopTileView {}
    }

    ListNotice {
        Layout.topMargin: Theme.largeGap
        visible: loading || root.logic.empty
        loading: root.logic.loading
        text: Texts.ROBUX_NO_ITEMS_IN_SHOP
    }
    Paragraph {
        visible: !root.logic.loading && !root.logic.empty
        markup: Texts.MARKET_PRICES_DISCLAIMER
        size: Theme.captionSize
    }
}
