import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

ScrollColumn {
    id: root

    required property Tasks logic

    topPadding: 0
    spacing: Theme.smallGap

    GridLayout {
        columns: 2
        columnSpacing: Theme.smallGap
        rowSpacing: Theme.smallGap

        Repeater {
            model: root.logic.tiles

            ProviderTileView { Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.preferredHeight: 232 }
        }
    }
    MenuRow {
        objectName: "HelpButton"
        iconName: "help"
        text: Texts.MISSING_POINTS
        detail: Texts.TASKS_HELP_TIP
        onClicked: root.logic.HelpButton()
    }
}
