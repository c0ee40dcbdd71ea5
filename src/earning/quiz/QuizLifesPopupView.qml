import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property QuizLifesPopup logic

    popup: logic
    title: Texts.NO_QUIZ_LIFES

    Hero { name: "mascot/sad"; size: 280; glow: Theme.danger }
    Heading { markup: Texts.GET_MORE_LIFES; centered: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.smallGap

        PlainLabel { text: root.logic.heartsAmountText; size: 88; color: Theme.danger; bold: true }
        Picture { name: "art/heart"; size: 104 }
    }
    Paragraph { markup: Texts.HEARTS_TIP }

    footer: Button {
        objectName: "WatchButton"
        text: Texts.WATCH
        iconName: "video"
        opacity: root.logic.buttonOpacity
        onClicked: root.logic.WatchButton()
    }
}
