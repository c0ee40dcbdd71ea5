import QtQuick
import Morvint.Ui
import Morvint.Earning

// The number of a referral level on a gem of its colour.
Item {
    id: root

    required property ReferralLevel level
    property int size: 120

    implicitWidth: size
    implicitHeight: size

    Glow { anchors.centerIn: parent; width: root.size * 1.5; height: width; color: root.level.rankColor; opacity: 0.45 }
    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.78
        height: width
        radius: width / 4
        rotation: 45
        antialiasing: true
        color: Theme.ground
        border { width: root.size / 16; color: root.level.rankColor }
    }
    PlainLabel { anchors.centerIn: parent; text: root.level.rank; size: root.size * 0.42; color: root.level.rankColor; bold: true }
}
