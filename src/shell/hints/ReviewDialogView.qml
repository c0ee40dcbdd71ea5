import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

OverlayDialog {
    id: root

    required property ReviewDialog logic

    overlay: logic
    title: Texts.REVIEW_DIALOG_TITLE
    picture: "mascot/happy"
    onCloseClicked: logic.Hide(false)

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.tinyGap

        Repeater {
            model: 5

            Icon { name: "star"; size: 64; color: Theme.gold }
        }
    }
    Paragraph { markup: root.logic.text }
    Pressable {
        objectName: "CopyCodeButton"
        Layout.fillWidth: true
        visible: text !== ""
        padding: Theme.gap
        text: root.logic.code
        background: Card { color: Qt.alpha(Theme.gold, 0.1); border.color: Theme.gold }
        contentItem: RowLayout {
            PlainLabel { Layout.fillWidth: true; Layout.leftMargin: 40; text: root.logic.code; size: 36; color: Theme.gold; bold: true; centered: true }
            Icon { name: "copy"; color: Theme.gold }
        }
        onClicked: root.logic.CopyCode()
    }
    Button { objectName: "RateButton"; text: Texts.REVIEW_DIALOG_BUTTON; iconName: "star"; onClicked: root.logic.RateButton() }
}
