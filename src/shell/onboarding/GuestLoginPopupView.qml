import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property GuestLoginPopup logic

    popup: logic
    title: Texts.GUEST_LOGIN_ALERT_TITLE

    Hero { name: "mascot/thinking"; size: 220 }
    Heading { markup: Texts.GUEST_LOGIN_ALERT_QUESTION; centered: true }
    Panel {
        color: Theme.raised

        IconLine { iconName: "phone"; color: Theme.gold; text: Texts.GUEST_LOGIN_ALERT_TIP1 }
        IconLine { iconName: "lock"; color: Theme.danger; text: Texts.GUEST_LOGIN_ALERT_TIP2 }
        IconLine { iconName: "link"; color: Theme.success; text: Texts.GUEST_LOGIN_ALERT_TIP3 }
    }

    footer: Button { objectName: "ContinueButton"; text: Texts.CONTINUE; onClicked: root.logic.ContinueButton() }
}
