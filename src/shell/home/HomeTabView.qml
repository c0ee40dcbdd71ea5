import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

ScrollColumn {
    id: root

    required property HomeTab logic

    RowLayout {
        spacing: Theme.gap

        WebImage { implicitWidth: 96; implicitHeight: 96; radius: 48; crop: true; url: root.logic.avatarURL; placeholder: "avatar" }
        ColumnLayout {
            spacing: 0

            RichLabel { markup: Texts.TUTORIAL_WELCOME; size: Theme.captionSize; color: Theme.muted }
            PlainLabel { Layout.fillWidth: true; text: root.logic.nameText; size: 36; bold: true }
        }
    }
}
