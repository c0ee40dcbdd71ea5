import QtQuick
import Morvint.Ui
import Morvint.Shell

Rectangle {
    id: root

    required property Coins logic
    readonly property alias coin: coin

    objectName: "Coins"
    implicitWidth: Math.max(160, amount.implicitWidth + 104)
    implicitHeight: Theme.smallControl
    radius: height / 2
    color: Qt.alpha(Theme.ground, 0.7)
    border.color: Qt.alpha(Theme.gold, 0.45)
    border.width: 2

    Picture { id: coin; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "sprites/0"; size: 52 }
    PlainLabel {
        id: amount
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        text: root.logic.amount
        size: Theme.headingSize
        color: Theme.gold
        bold: true
    }

    NumberAnimation { id: accent; target: coin; property: "scale"; from: 1.35; to: 1; duration: 140 }
    Connections {
        target: root.logic
        function onCoinArrived() { accent.restart(); }
    }
}
