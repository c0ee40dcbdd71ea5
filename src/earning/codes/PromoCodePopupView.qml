import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property PromoCodePopup logic

    component SocialButton: Button { Layout.preferredWidth: 1; kind: Button.Secondary; iconName: "external" }

    popup: logic
    title: Texts.PROMO_CODES_TITLE

    Hero { name: "art/promo-code"; size: 240; glow: Theme.gold }
    Paragraph { markup: Texts.PROMO_CODES_TOP_HINT }
    Panel {
        color: Theme.raised

        RichLabel { markup: Texts.PROMO_CODES_INPUT_LABEL; size: Theme.captionSize; color: Theme.muted; bold: true }
        CodeField {
            objectName: "CodeInput"
            text: root.logic.code
            placeholderText: Texts.PROMO_CODES_INPUT_PLACEHOLDER
            onTextEdited: root.logic.SetCode(text)
            onAccepted: root.logic.RedeemButton()
        }
        LoadingButton {
            objectName: "RedeemButton"
            loader: root.logic.redeemButton
            text: Texts.PROMO_CODES_REDEEM
            kind: Button.Gold
            onClicked: root.logic.RedeemButton()
        }
    }
    ColumnLayout {
        visible: root.logic.socialTiles
        spacing: Theme.smallGap

        Paragraph { markup: Texts.PROMO_CODES_SOCIAL_HINT; size: 24 }
        RowLayout {
            spacing: Theme.smallGap

            SocialButton { objectName: "InstagramTile"; visible: root.logic.instagramTile; text: "Instagram"; onClicked: root.logic.InstagramButton() }
            SocialButton { objectName: "TikTokTile"; visible: root.logic.tikTokTile; text: "TikTok"; onClicked: root.logic.TikTokButton() }
        }
    }
}
