import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property RetentionBonusInfoPopup logic

    popup: logic
    title: logic.greeting

    Hero { name: "art/gift"; size: 220; glow: Theme.gold }
    ColumnLayout {
        spacing: 0

        Paragraph { markup: Texts.RETENTION_BONUS_INFO_RECEIVED }
        Heading { markup: root.logic.instantReward; size: Theme.heroSize; color: Theme.gold; centered: true }
        Paragraph { markup: Texts.RETENTION_BONUS_INFO_GIFT; size: Theme.captionSize }
    }
    Panel {
        color: Theme.raised
        border.color: Qt.alpha(Theme.gold, 0.6)

        RowLayout {
            spacing: Theme.smallGap

            IconLine { iconName: "bolt"; color: Theme.gold; text: Texts.RETENTION_BONUS_INFO_BONUS; detail: root.logic.goalText }
            RichLabel { markup: root.logic.bonusReward; size: 36; color: Theme.gold; bold: true; wrapMode: Text.NoWrap }
        }
        RowLayout {
            spacing: Theme.smallGap

            IconLine { iconName: "clock"; text: Texts.RETENTION_BONUS_INFO_EXPIRATION }
            PlainLabel { text: root.logic.timeLeft; bold: true }
        }
    }

    footer: Button {
        objectName: "ConfirmButton"
        text: Texts.RETENTION_BONUS_INFO_BUTTON
        kind: Button.Gold
        onClicked: root.logic.ConfirmButton()
    }
}
