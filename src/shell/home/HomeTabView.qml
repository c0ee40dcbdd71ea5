import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

ScrollColumn {
    id: root

    required property HomeTab logic

    spacing: Theme.smallGap

    Item {
        Layout.fillWidth: true
        implicitHeight: profile.y + profile.height

        StatusBarView { width: parent.width; height: 112; logic: root.logic.statusBar }
        RowLayout {
            id: profile

            // Without a banner the header moves up into its place.
            y: -root.logic.profileY * 1.8 - 54
            width: parent.width
            height: root.logic.profileHeight
            spacing: 20

            Rectangle {
                implicitWidth: profile.height * 0.84
                implicitHeight: implicitWidth
                radius: width / 2
                color: Theme.ground
                border { width: 3; color: Theme.accentLight }

                WebImage {
                    anchors { fill: parent; margins: 6 }
                    radius: width / 2
                    crop: true
                    url: root.logic.avatarURL
                    placeholder: "avatar"
                }
            }
            ColumnLayout {
                spacing: 0

                RichLabel { markup: Texts.TUTORIAL_WELCOME; size: Theme.captionSize; color: Theme.muted }
                PlainLabel { objectName: "NameText"; Layout.fillWidth: true; text: root.logic.nameText; size: 36; bold: true }
            }
            ViewLoader { logic: root.logic.referralLevel }
        }
    }
    HomeTilesView { objectName: "MainTiles"; logic: root.logic.mainTiles }
    HomeTilesView { objectName: "SubTiles"; logic: root.logic.subTiles; columns: 3; firstTint: 3 }
    ViewLoader { Layout.fillWidth: true; Layout.topMargin: Theme.smallGap; asynchronous: true; logic: root.logic.rafflesSection }
    HomeTilesView { objectName: "NoRafflesTiles"; logic: root.logic.noRafflesTiles; firstTint: 2 }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin + root.logic.payoutsBgY
        implicitHeight: feed.height
        visible: root.logic.payoutsFeed !== null

        Rectangle {
            x: -root.sideMargin
            y: -Theme.gap - root.logic.payoutsBgY
            width: root.width
            height: parent.height + root.logic.payoutsBgHeight + root.height // reaches the end when pulled up
            radius: Theme.largeRadius
            color: Qt.alpha(Theme.surface, 0.55)
        }
        ViewLoader { id: feed; width: parent.width; asynchronous: true; logic: root.logic.payoutsFeed }
    }
}
