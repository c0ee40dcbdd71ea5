pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Sandbox

Item {
    id: root

    required property SandboxOfferwall logic

    Backdrop { light: Theme.success }
    InputShield {}

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; bottomMargin: 0 }
        spacing: Theme.gap

        RowLayout {
            SandboxMark {}
            Item { Layout.fillWidth: true }
            IconButton { objectName: "CloseWallButton"; iconName: "close"; text: Texts.CLOSE; onClicked: root.logic.Close() }
        }
        RowLayout {
            spacing: Theme.gap

            Picture { name: root.logic.provider ? "providers/" + root.logic.provider.toLowerCase().replace("-", "") : ""; size: 112 }
            ColumnLayout {
                spacing: 2

                PlainLabel { Layout.fillWidth: true; text: root.logic.provider; size: Theme.titleSize; bold: true }
                PlainLabel { Layout.fillWidth: true; text: root.logic.placement; size: Theme.captionSize; color: Theme.muted }
            }
        }
        Paragraph {
            markup: root.logic.failed ? "The sandbox server did not answer." : "Start a task, finish it, and close the wall to collect your coins."
            color: root.logic.failed ? Theme.danger : Theme.muted
            centered: false
        }
        ListNotice {
            visible: list.count === 0
            loading: root.logic.loading
            failed: root.logic.failed
            text: "No tasks"
            buttonText: Texts.RETRY
            onClicked: root.logic.Load()
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.logic.tasks
            spacing: Theme.smallGap
            clip: true

            delegate: Panel {
                id: task

                required property int index
                required property string title
                required property string goal
                required property string picture
                required property int coins
                required property bool started
                required property bool finished
                required property bool sending

                width: list.width
                padding: 20

                RowLayout {
                    spacing: 20

                    Image { Layout.preferredWidth: 112; Layout.preferredHeight: 112; source: task.picture; mipmap: true }
                    ColumnLayout {
                        spacing: 2

                        PlainLabel { Layout.fillWidth: true; text: task.title; bold: true }
                        PlainLabel { Layout.fillWidth: true; text: task.goal; size: Theme.captionSize; color: Theme.muted; wrapMode: Text.Wrap }
                        RichLabel { markup: "+" + task.coins + " <sprite=0>"; color: Theme.gold; bold: true }
                    }
                    Button {
                        objectName: "TaskButton"
                        Layout.preferredWidth: 140
                        small: true
                        enabled: !task.finished && !task.sending
                        kind: task.finished ? Button.Secondary : task.started ? Button.Success : Button.Primary
                        text: task.finished ? "Done" : task.started ? "Finish" : "Start"
                        onClicked: root.logic.TaskButton(task.index)
                    }
                }
            }
        }
    }

    SandboxDialog {
        anchors.fill: parent
        visible: root.logic.asksTerms
        title: "Playtime's terms"
        subtitle: "Playtime notes how long you play the games that you install from its list."
        onDismissed: root.logic.AnswerTerms(false)

        Button { objectName: "AcceptButton"; text: "Accept"; onClicked: root.logic.AnswerTerms(true) }
    }
    SandboxDialog {
        anchors.fill: parent
        visible: root.logic.asksPermission && !root.logic.asksTerms
        title: "Allow usage access?"
        subtitle: "This stands in for the phone's own setting."
        onDismissed: root.logic.AnswerPermission(false)

        Button { objectName: "AllowButton"; text: "Allow"; onClicked: root.logic.AnswerPermission(true) }
        Button { objectName: "DenyButton"; text: "Not now"; kind: Button.Secondary; onClicked: root.logic.AnswerPermission(false) }
    }
}
