pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.App

Item {
    id: root

    required property MainScene logic

    Backdrop {}

    TabSwitchView {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: navBar.top; topMargin: Theme.smallGap }
        logic: root.logic.tabs
        clip: true
    }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.smallGap

        Brand {}
        Item { Layout.fillWidth: true }
        Pressable {
            objectName: "CoinsButton"
            text: Texts.TASKS_NAV_LABEL
            contentItem: CoinsView { id: coins; logic: root.logic.coins }
            onClicked: root.logic.CoinsButton()
        }
        IconButton {
            objectName: "ProfileButton"
            iconName: "user"
            color: Theme.outline
            text: Texts.PROFILE
            onClicked: root.logic.ProfileButton()

            NotificationDotView {
                anchors { right: parent.right; top: parent.top; margins: -10 }
                logic: root.logic.profileDot
            }
        }
    }

    Rectangle {
        id: navBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.bottomMargin: (opacity - 1) * height
        height: 124
        opacity: root.logic.skinsTab.navigationOpacity
        visible: opacity > 0
        color: Theme.surface

        Rectangle { width: parent.width; height: 2; color: Theme.outline }
        Rectangle { anchors.top: parent.bottom; width: parent.width; height: SafeArea.bottom; color: parent.color } // under the cut-out
        Item { id: lastNavItem; anchors.right: parent.right; width: parent.width / navItems.count; height: 92 }
        Row {
            x: Theme.tinyGap

            Repeater {
                id: navItems
                model: root.logic.navItems

                NavItemHighlighterView {
                    width: (navBar.width - 2 * Theme.tinyGap) / navItems.count
                    height: navBar.height
                }
            }
        }
    }

    ComponentStackView { anchors.fill: parent; logic: root.logic.above }
    ParticlesView {
        anchors.fill: parent
        logic: root.logic.particles
        coinsTarget: coins.coin
        ticketsTarget: lastNavItem
    }
}
