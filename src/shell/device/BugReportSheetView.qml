import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property BugReportSheet logic

    popup: logic
    title: Texts.SR_BUG_REPORTER_TITLE_LABEL
    spacing: Theme.smallGap
    onVisibleChanged: description.text = logic.description

    Paragraph { markup: Texts.SR_BUG_REPORTER_DESCRIPTION_TEXT }
    RichLabel { markup: Texts.SR_BUG_REPORTER_EMAIL_LABEL; bold: true }
    TextField {
        id: email
        iconName: "mail"
        placeholderText: Texts.SR_BUG_REPORTER_OPTIONAL_PLACEHOLDER
        inputMethodHints: Qt.ImhEmailCharactersOnly
    }
    RichLabel { markup: Texts.SR_BUG_REPORTER_DESCRIPTION_LABEL; bold: true }
    TextArea {
        id: description
        text: root.logic.description
        placeholderText: Texts.SR_BUG_REPORTER_DESCRIPTION_PLACEHOLDER
    }

    footer: RowLayout {
        spacing: Theme.smallGap

        Button { text: Texts.SR_BUG_REPORTER_CANCEL; kind: Button.Secondary; onClicked: root.logic.ExitButton() }
        Button {
            objectName: "SubmitButton"
            text: Texts.SR_BUG_REPORTER_SUBMIT
            enabled: !root.logic.sending && description.text.trim() !== ""
            onClicked: root.logic.Submit(email.text, description.text)
        }
    }
}
