import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Card {
    id: root

    required property BonusBar logic

    objectName: "BonusBar"
    visible: logic.active
    implicitHeight: 88
    radius: 22
    color: Qt.tint(Theme.surface, Qt.alpha(Theme.gold, 0.1))
    border.color: Qt.alpha(Theme.gold, 0.7)

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: Theme.smallGap }
        spacing: 12

        Picture { name: "art/gift"; size: 64 }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 12

                RichLabel { markup: root.logic.title; size: 24; color: Theme.gold; bold: true; wrapMode: Text.NoWrap }
                RichLabel {
                    Layout.fillWidth: true
                    markup: root.logic.subtitle
                    size: 20
                    color: Theme.muted
                    horizontalAlignment: Text.AlignRight
                    fit: true
                }
            }
            RowLayout {
                spacing: 12

                ProgressBar { implicitHeight: 14; value: root.logic.progress; fillColor: Theme.gold }
                PlainLabel { text: root.logic.progressText; size: 20; bold: true }
                Icon { name: "clock"; size: 22; color: Theme.muted }
                PlainLabel {
                    text: root.logic.timerText
                    size: 20
                    color: Theme.muted
                    Accessible.description: Texts.RETENTION_BONUS_BAR_TIMER_LABEL
                }
            }
        }
    }
}
