import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

OverlayDialog {
    id: root

    required property InfoPopup logic

    component MessageButton: Button {
        required property InfoPopupButton button

        visible: button.active
        text: button.text
        kind: !button.bgActive ? Button.Bare : button.special ? Button.Gold : Button.Primary
    }

    overlay: logic
    title: logic.title
    closable: logic.allowExit
    onCloseClicked: logic.Hide(true)

    WebImage { Layout.fillWidth: true; Layout.preferredHeight: 260; visible: url !== ""; url: root.logic.imageURL }
    Paragraph { markup: root.logic.body }
    ColumnLayout {
        spacing: Theme.smallGap

        MessageButton { objectName: "Button1"; button: root.logic.button1; onClicked: root.logic.GoButton1() }
        MessageButton { objectName: "Button2"; button: root.logic.button2; onClicked: root.logic.GoButton2() }
    }
}
