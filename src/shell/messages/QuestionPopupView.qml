import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property QuestionPopup logic

    popup: logic
    title: Texts.QUESTION_FROM_NOLVATECH

    MessageBody { text: root.logic.question; imageURL: root.logic.imageURL; picture: "mascot/thinking" }

    footer: [
        Paragraph { markup: Texts.REPLY_US_ON; size: Theme.captionSize },
        RowLayout {
            spacing: Theme.smallGap

            Button {
                objectName: "MessengerButton"
                visible: root.logic.offersMessenger
                text: "Messenger"
                iconName: "message"
                onClicked: root.logic.AnswerButton("messenger")
            }
            Button {
                objectName: "MailButton"
                text: root.logic.offersGmail ? "Gmail" : Texts.ACCOUNT_LOCKED_POPUP_SEND_MAIL
                iconName: "mail"
                onClicked: root.logic.AnswerButton(root.logic.offersGmail ? "gmail" : "mailto")
            }
        }
    ]
}
