import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

// A card in the middle of a dimmed screen. Its children form a column.
Item {
    id: root

    required property Overlay overlay
    property string title
    property color titleColor: Theme.text
    property string picture
    property bool closable: true
    default property alias content: column.data

    signal closeClicked

    opacity: 0

    states: State {
        when: root.overlay.isVisible
        PropertyChanges { root.opacity: 1; card.scale: 1 }
    }
    transitions: Transition {
        NumberAnimation { properties: "opacity,scale"; duration: Theme.fade; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors { fill: parent; topMargin: -SafeArea.top; bottomMargin: -SafeArea.bottom }
        color: Theme.scrim

        InputShield {}
    }

    Card {
        id: card

        // Below a toast, so that the close button stays in sight; in the middle where that leaves room.
        readonly property real topGap: ToastArea.below(Theme.largeGap)

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(topGap, (root.height - height) / 2)
        width: root.width - 2 * Theme.largeGap
        height: Math.min(body.implicitHeight, root.height - topGap - Theme.largeGap)
        radius: Theme.largeRadius
        scale: 0.9
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        ScrollColumn {
            id: body
            anchors.fill: parent
            topPadding: 40

            Hero { visible: root.picture !== ""; name: root.picture; size: 220 }
            Heading {
                Layout.leftMargin: root.closable && !root.picture ? 64 : 0
                Layout.rightMargin: Layout.leftMargin
                markup: root.title
                color: root.titleColor
                size: 36
                centered: true
            }
            ColumnLayout { id: column; spacing: Theme.gap }
        }
        IconButton {
            objectName: "CloseButton"
            anchors { top: parent.top; right: parent.right; margins: 20 }
            visible: root.closable
            iconName: "close"
            iconColor: Theme.muted
            text: Texts.CLOSE
            onClicked: root.closeClicked()
        }
    }
}
