import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property DesktopTasksPopup logic

    popup: logic
    title: Texts.DESKTOP_TASKS_TITLE

    Hero { name: "art/desktop"; size: 200 }
    Panel {
        color: Theme.raised

        IconLine { iconName: "globe"; text: Texts.DESKTOP_TASKS_VISIT_PAGE }
        PlainLabel {
            Layout.fillWidth: true
            text: root.logic.url
            color: Theme.accentLight
            bold: true
            centered: true
            wrapMode: Text.Wrap
        }
    }
    Panel {
        color: Theme.raised

        IconLine { iconName: "key"; text: Texts.DESKTOP_TASKS_TYPE_CODE }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 120
            radius: Theme.smallRadius
            color: Theme.ground

            PlainLabel { anchors.fill: parent; text: root.logic.code; literalGlyphs: true; size: Theme.heroSize; font.letterSpacing: 12; bold: true; centered: true }
            Spinner { anchors.centerIn: parent; visible: root.logic.loading }
        }
        Paragraph { visible: true; markup: root.logic.timerText; size: Theme.captionSize }
    }
    IconLine { objectName: "RewardPanel"; visible: root.logic.rewardPanel; iconName: "gift"; color: Theme.gold; text: root.logic.rewardText }
    Paragraph { markup: Texts.DESKTOP_TASKS_HINT; size: Theme.captionSize }
}
