import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property TaskSurveyPopup logic

    popup: logic
    title: Texts.TASK_REVIEW_TITLE

    Hero { name: "art/reviews"; size: 300; glow: Theme.gold }
    Paragraph { markup: root.logic.infoText; bottomPadding: Theme.smallGap }

    footer: Button { objectName: "SurveyButton"; text: Texts.TASK_REVIEW_CTA; iconName: "edit"; onClicked: root.logic.SurveyButton() }
}
