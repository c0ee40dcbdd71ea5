import QtQuick
import QtQuick.Layouts
import Morvint.Ui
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
}
