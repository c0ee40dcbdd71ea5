import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property AccountLockedPopup logic

    popup: logic
    title: Texts.ACCOUNT_LOCKED_POPUP_TITLE

    Hero { name: "art/lock"; size: 200; glow: Theme.danger }
    Paragraph { markup: Texts.ACCOUNT_LOCKED_POPUP_INFO }
    Panel {
        color: Theme.raised

        IconLine { iconName: "users"; color: Theme.danger; text: Texts.ACCOUNT_LOCKED_POPUP_MULTIACC }
        IconLine { iconName: "ban"; color: Theme.danger; text: Texts.ACCOUNT_LOCKED_POPUP_FRAUDS }
        IconLine { iconName: "vpn"; color: Theme.danger; text: Texts.ACCOUNT_LOCKED_POPUP_VPN }
    }
    Paragraph { markup: Texts.ACCOUNT_LOCKED_POPUP_ERROR }

    footer: Button {
        objectName: "SendMailButton"
        text: Texts.ACCOUNT_LOCKED_POPUP_SEND_MAIL
        iconName: "mail"
        onClicked: root.logic.SendMailButton()
    }
}
