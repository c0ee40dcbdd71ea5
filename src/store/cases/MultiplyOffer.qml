pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store

Panel {
    id: root

    required property CaseResult logic

    signal multiply

    color: Theme.ground

    Paragraph { markup: Texts.MULTIPLIER_VIDEO_TIP; color: Theme.text; size: 25 }
    ReelWindow {
        id: window
        Layout.fillWidth: true
        implicitHeight: 112
        padding: Theme.smallGap
        reel: root.logic.reel
        pitch: 160
        model: root.logic.multipliers

        delegate: Rectangle {
            id: cell

            required property string bonus
            required property bool isResult
            readonly property bool won: isResult && window.reel.stopped

            width: window.cellWidth
            height: window.cellHeight
            radius: Theme.smallRadius
            color: won ? Theme.gold : Theme.raised

            PlainLabel { anchors.centerIn: parent; text: cell.bonus; size: Theme.headingSize; bold: true; color: cell.won ? Theme.darkText : Theme.gold }
        }
    }
    Button {
        objectName: "MultiplyButton"
        opacity: root.logic.busy ? 0.5 : 1
        kind: Button.Gold
        iconName: "video"
        text: Texts.WATCH
        onClicked: root.multiply()
    }
}
