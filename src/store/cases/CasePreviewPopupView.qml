pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

PopupSheet {
    id: root

    required property CasePreviewPopup logic

    popup: logic
    title: logic.label

    Paragraph { markup: Texts.CASE_PREVIEW_HINT }
    GridView {
        id: grid
        Layout.fillWidth: true
        Layout.rightMargin: -Theme.smallGap
        implicitHeight: Math.ceil(count / 3) * cellHeight
        cellWidth: Math.floor(width / 3)
        cellHeight: 246
        interactive: false
        model: root.logic.grid.cells

        delegate: RewardFrameView {
            id: cell

            required property string tag

            objectName: "PreviewCell"
            width: grid.cellWidth - Theme.smallGap
            height: grid.cellHeight - Theme.smallGap

            Badge { x: Theme.tinyGap; y: Theme.tinyGap; height: 32; text: cell.tag; color: Qt.alpha("black", 0.45) }
        }
    }
}
