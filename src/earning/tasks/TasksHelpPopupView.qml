pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property TasksHelpPopup logic
    readonly property int page: logic.panel

    popup: logic
    title: page === TasksHelpPopup.Initial ? Texts.SUPPORT : Texts.MISSING_POINTS
    tall: page === TasksHelpPopup.MissingCoinsOffers

    Hero { visible: !root.tall; name: root.page === TasksHelpPopup.MissingCoinsHint ? "art/hourglass" : "mascot/thinking" }

    ColumnLayout {
        visible: root.page === TasksHelpPopup.Initial
        spacing: Theme.smallGap

        Paragraph { markup: Texts.TASKS_HELP_TIP }
        Repeater {
            model: root.logic.issues

            MenuRow {
                required property TasksHelpIssue logic

                objectName: "Issue"
                iconName: "help"
                text: logic.label
                onClicked: logic.Press()
            }
        }
    }

    ColumnLayout {
        visible: root.page === TasksHelpPopup.MissingCoinsQuestion
        spacing: Theme.smallGap

        Heading { Layout.bottomMargin: Theme.smallGap; markup: Texts.TASKS_HELP_TIME_QUESTION; centered: true }
        Button { objectName: "YesButton"; text: Texts.TASKS_HELP_TIME_BUTTON_1; onClicked: root.logic.QuestionAnswer(true) }
        Button {
            objectName: "NoButton"
            kind: Button.Secondary
            text: Texts.TASKS_HELP_TIME_BUTTON_2
            onClicked: root.logic.QuestionAnswer(false)
        }
    }

    Paragraph { visible: root.page === TasksHelpPopup.MissingCoinsHint; markup: Texts.TASKS_HELP_TIME_HINT; bottomPadding: Theme.gap }

    Heading { visible: root.tall; markup: Texts.TASKS_HELP_TASK_QUESTION; centered: true }
    ListView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.tall
        model: root.logic.offers
        spacing: Theme.smallGap
        clip: true
        delegate: OfferListElementView { width: list.width }

        ListNotice {
            anchors.centerIn: parent
            width: list.width
            visible: list.count === 0
            loading: root.logic.loading
            text: Texts.TASKS_HELP_TIME_HINT
        }
    }

    footer: Button {
        objectName: "NoOfferButton"
        visible: root.tall
        kind: Button.Secondary
        text: Texts.TASKS_HELP_NO_TASK
        onClicked: root.logic.NoOfferOnList()
    }
}
