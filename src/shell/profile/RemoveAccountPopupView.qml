import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property RemoveAccountPopup logic

    popup: logic
    title: Texts.REMOVE_ACCOUNT

    Hero { name: "mascot/sad"; size: 220; glow: Theme.danger }
    Paragraph { markup: Texts.REMOVE_ACCOUNT_INFO_1 }
    Panel {
        color: Theme.raised

        IconLine { iconName: "wallet"; color: Theme.gold; text: Texts.REMOVE_ACCOUNT_INFO_TIP_1 }
        IconLine { iconName: "gift"; color: Theme.success; text: Texts.REMOVE_ACCOUNT_INFO_TIP_2 }
        IconLine { iconName: "ticket"; text: Texts.REMOVE_ACCOUNT_INFO_TIP_3 }
    }
    Paragraph { markup: Texts.REMOVE_ACCOUNT_INFO_2; color: Theme.danger; bold: true }

    footer: [
        Button { objectName: "CancelButton"; text: Texts.CANCEL; onClicked: root.logic.Cancel() },
        Button {
            objectName: "RemoveButton"
            text: Texts.REMOVE_ACCOUNT
            kind: Button.Bare
            textColor: Theme.danger
            onClicked: root.logic.RemoveAccount()
        }
    ]
}
