import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

OverlayDialog {
    id: root

    required property ATTPopup logic

    overlay: logic
    title: Texts.ATT_POPUP_PERMISSION_NEEDED
    onCloseClicked: logic.Hide()

    Picture { Layout.alignment: Qt.AlignHCenter; name: root.logic.image; size: 240 }
    Paragraph { markup: Texts.ATT_POPUP_DESCRIPTION }
    Button {
        objectName: "SettingsButton"
        text: Texts.ATT_POPUP_CHANGE_MY_SETTINGS
        iconName: "settings"
        onClicked: root.logic.ChangeSettings()
    }
    Button { objectName: "ContinueButton"; text: Texts.ATT_POPUP_CONTINUE; kind: Button.Bare; onClicked: root.logic.Hide() }
}
