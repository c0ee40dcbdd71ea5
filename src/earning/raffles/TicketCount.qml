import QtQuick
import Morvint.Ui
import Morvint.Earning

// The user's tickets in a raffle. The number jumps at each step of a count-up.
Row {
    id: root

    required property RaffleTile tile
    property int size: Theme.headingSize

    spacing: Theme.tinyGap

    Picture { anchors.verticalCenter: parent.verticalCenter; name: root.tile.prize.ticketIcon; size: root.size * 1.6 }
    PlainLabel {
        objectName: "UserTickets"
        anchors.verticalCenter: parent.verticalCenter
        text: root.tile.userTickets
        size: root.size
        bold: true

        NumberAnimation on scale { id: jump; running: false; from: 1.6; to: 1; duration: 180 }
    }
    Connections {
        function onTicketCounted() {
            jump.restart();
        }

        target: root.tile
    }
}
