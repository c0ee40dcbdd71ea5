import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Panel {
    id: root

    required property OfferListElement logic

    color: Theme.raised
    padding: Theme.smallGap

    RowLayout {
        spacing: Theme.smallGap

        WebImage { Layout.preferredWidth: 96; Layout.preferredHeight: 96; url: root.logic.icon }
        ColumnLayout {
            spacing: 2

            PlainLabel { Layout.fillWidth: true; text: root.logic.title; bold: true }
            RichLabel { markup: root.logic.coins; color: Theme.gold; bold: true }
        }
        Button { objectName: "ReportButton"; small: true; text: Texts.TASKS_HELP_REPORT; onClicked: root.logic.Press() }
    }
}
