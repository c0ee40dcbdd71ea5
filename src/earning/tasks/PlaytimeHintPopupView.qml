import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property PlaytimeHintPopup logic

    component Outlook: Panel {
        id: outlook

        required property string heading
        required property string picture
        required property string text

        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: Theme.raised

        Paragraph { markup: outlook.heading; size: Theme.captionSize; bold: true }
        Picture { Layout.alignment: Qt.AlignHCenter; name: outlook.picture; size: 150 }
        Paragraph { markup: outlook.text; color: Theme.text; bold: true }
    }

    popup: logic
    title: Texts.PLAYTIME_PERMISSION_TITLE

    Paragraph { markup: root.logic.infoTextUp; color: Theme.text }
    RowLayout {
        spacing: Theme.smallGap

        Outlook { heading: Texts.PLAYTIME_PERMISSION_BEFORE; picture: "art/coin"; text: Texts.PLAYTIME_PERMISSION_PER_LEVEL; opacity: 0.7 }
        Outlook { heading: Texts.PLAYTIME_PERMISSION_AFTER; picture: "art/coins"; text: Texts.PLAYTIME_PERMISSION_PER_MINUTE; border.color: Theme.gold }
    }
    Paragraph { markup: root.logic.infoTextDown; size: Theme.captionSize }

    footer: Button { objectName: "ContinueButton"; text: Texts.PLAYTIME_PERMISSION_CONTINUE_BUTTON; onClicked: root.logic.ContinueButton() }
}
