import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Panel {
    id: root

    required property BonusBar logic

    visible: logic.active
    border.color: Theme.gold

    RowLayout {
        spacing: Theme.smallGap

        Picture { name: "art/gift"; size: 88 }
        ColumnLayout {
            spacing: 2

            Heading { markup: root.logic.title; color: Theme.gold; fit: true }
            Paragraph { markup: root.logic.subtitle; size: Theme.captionSize; centered: false }
        }
        ColumnLayout {
            spacing: 2

            RichLabel { Layout.alignment: Qt.AlignRight; markup: Texts.RETENTION_BONUS_BAR_TIMER_LABEL; size: Theme.captionSize; color: Theme.muted }
            PlainLabel { Layout.alignment: Qt.AlignRight; text: root.logic.timerText; bold: true }
        }
    }
    RowLayout {
        spacing: Theme.smallGap

        ProgressBar { value: root.logic.progress; fillColor: Theme.gold }
        PlainLabel { text: root.logic.progressText; size: Theme.captionSize; bold: true }
    }
}
