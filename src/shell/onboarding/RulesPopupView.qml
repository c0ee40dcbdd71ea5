import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property RulesPopup logic

    popup: logic
    title: Texts.MORVINT_RULES

    Hero { name: "mascot/stern" }
    Heading { markup: Texts.IT_IS_FORBIDDEN; size: Theme.bodySize; centered: true }
    Panel {
        color: Theme.raised

        IconLine { iconName: "vpn"; color: Theme.danger; text: Texts.USE_VPN }
        IconLine { iconName: "users"; color: Theme.danger; text: Texts.CREATE_MULTIACCOUNTS }
    }
    Paragraph { markup: Edition.robux ? Texts.RULES_BAN_ROBLOX : Texts.RULES_BAN }

    footer: Button { objectName: "AgreeButton"; text: Texts.RULES_AGREE; onClicked: root.logic.ExitButton() }
}
