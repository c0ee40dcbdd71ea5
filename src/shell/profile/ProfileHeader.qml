import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

// All of the profile that lies above the inventory's tiles.
ColumnLayout {
    id: root

    required property OptionsPopup logic

    component Shortcut: Pressable {
        id: shortcut

        required property string iconName
        property string detail
        property color color
        property color detailColor: Theme.muted

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 88
        horizontalPadding: 20
        background: Card { color: Theme.raised; radius: 22 }
        contentItem: RowLayout {
            spacing: Theme.smallGap

            Icon { name: shortcut.iconName; color: shortcut.color }
            ColumnLayout {
                spacing: 0

                RichLabel { Layout.fillWidth: true; markup: shortcut.text; size: 25; bold: true; fit: true }
                RichLabel {
                    Layout.fillWidth: true
                    visible: markup !== ""
                    markup: shortcut.detail
                    size: 20
                    color: shortcut.detailColor
                    fit: true
                }
            }
        }
    }

    component LinkButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        small: true
    }

    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 132
            implicitHeight: 132
            radius: 66
            color: Theme.raised
            border.color: Theme.accent
            border.width: 4

            WebImage {
                anchors { fill: parent; margins: 9 }
                radius: width / 2
                crop: true
                url: root.logic.avatarURL || "resources://avatar"
            }
        }
        ColumnLayout {
            spacing: 2

            PlainLabel { Layout.fillWidth: true; text: root.logic.nameText; size: 36; bold: true }
            PlainLabel { Layout.fillWidth: true; text: root.logic.emailText; size: Theme.captionSize; color: Theme.muted }
            RichLabel {
                Layout.fillWidth: true
                markup: root.logic.providerText
                size: Theme.captionSize
                color: root.logic.anonymousUser ? Theme.muted : Theme.accentLight
                fit: true
            }
        }
        IconButton {
            objectName: "SettingsButton"
            size: 84
            iconName: "settings"
            text: Texts.SETTINGS
            onClicked: root.logic.Settings()
        }
    }

    RowLayout {
        visible: root.logic.anonymousUser
        spacing: Theme.smallGap

        LinkButton {
            objectName: "LinkGoogleButton"
            text: Texts.LINK_WITH_GOOGLE
            iconName: "globe"
            color: "#E9ECF8"
            textColor: Theme.ground
            onClicked: root.logic.LinkWithPlatform(LoginScreen.Google)
        }
        LinkButton {
            objectName: "LinkFacebookButton"
            text: Texts.LINK_WITH_FACEBOOK
            iconName: "users"
            onClicked: root.logic.LinkWithPlatform(LoginScreen.Facebook)
        }
    }

    Panel {
        color: Theme.raised
        padding: 20
        spacing: 12

        RowLayout {
            spacing: 12

            Picture { name: Edition.robux ? "PayoutTypes/robux" : "PayoutTypes/steam"; size: 36 }
            RichLabel {
                Layout.fillWidth: true
                markup: Edition.robux ? Texts.ROBLOX_NICKNAME_LABEL : Texts.TRADE_URL
                size: 25
                bold: true
                fit: true
            }
            Pressable {
                objectName: "TradeUrlHintButton"
                Layout.maximumWidth: 300
                Layout.topMargin: -Theme.smallGap
                Layout.bottomMargin: -12
                verticalPadding: Theme.smallGap
                visible: !Edition.robux && root.logic.tradeUrlHint
                text: Texts.GET_TRADE_URL
                contentItem: RichLabel { markup: Texts.GET_TRADE_URL; size: 21; color: Theme.accentLight; fit: true }
                onClicked: root.logic.GetTradeUrl()
            }
        }
        AddressField {
            objectName: "TradeUrlField"
            visible: !Edition.robux
            iconName: "link"
            font.pixelSize: 24
            autoScroll: activeFocus
            placeholderText: Texts.TRADE_URL_PLACEHOLDER
            text: root.logic.tradeUrlInput
            onTextEdited: root.logic.SetTradeUrlInput(text)
            onFinished: root.logic.OnTradeUrlEndEdit()
        }
        AddressField {
            objectName: "RobloxNicknameField"
            visible: Edition.robux
            iconName: "user"
            placeholderText: Texts.ROBLOX_NICKNAME_PLACEHOLDER
            text: root.logic.robloxNicknameInput
            onTextEdited: root.logic.SetRobloxNicknameInput(text)
            onFinished: root.logic.OnRobloxNicknameEndEdit()
        }
    }

    RowLayout {
        visible: root.logic.promoCodesShown || root.logic.discordShown
        spacing: Theme.smallGap

        Shortcut {
            objectName: "PromoCodesButton"
            visible: root.logic.promoCodesShown
            iconName: "tag"
            color: Theme.gold
            text: Texts.PROMO_CODES
            onClicked: root.logic.PromoCodes()
        }
        Shortcut {
            objectName: "DiscordButton"
            visible: root.logic.discordShown
            iconName: "message"
            color: Theme.accentLight
            text: Texts.LINK_DISCORD_TITLE
            detail: root.logic.discordText
            detailColor: root.logic.discordLinked ? Theme.success : Theme.muted
            onClicked: root.logic.DiscordLinkButton()
        }
    }

    Heading { Layout.topMargin: Theme.tinyGap; markup: Texts.MY_PAYOUTS }
    Paragraph {
        Layout.topMargin: -12
        markup: Edition.robux ? Texts.HELP_TIP_ROBLOX : Texts.HELP_TIP
        size: Theme.captionSize
        centered: false
    }
}
