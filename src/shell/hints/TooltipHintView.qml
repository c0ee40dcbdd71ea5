import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

ItemElements {
    id: root

    required property TooltipHint logic
    readonly property HintBubble hint: logic.hint
    readonly property real unitsPerPixel: hint.screen.width > 0 ? width / hint.screen.width : 1

    component Arrow: Rectangle {
        property real shift
        property real turn

        x: (parent.width - width) / 2 + shift
        width: 36
        height: 36
        radius: 6
        rotation: 45 + turn
    }

    Item {
        anchors.fill: parent
        visible: root.hint.active
        opacity: root.hint.isVisible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.fade } }

        Rectangle {
            id: spot

            readonly property int room: root.hint.spot.width > 0 ? 10 : 0

            x: root.hint.spot.x * root.unitsPerPixel - room
            y: root.hint.spot.y * root.unitsPerPixel - room
            width: root.hint.spot.width * root.unitsPerPixel + 2 * room
            height: root.hint.spot.height * root.unitsPerPixel + 2 * room
            radius: Math.min(Theme.largeRadius, height / 2)
            color: "transparent"
            border { width: 4; color: Qt.lighter(bubble.color, 1.3) }

            // The dimming is a frame around the element, wide enough to cover the screen and its cut-outs.
            Rectangle {
                z: -1
                anchors { fill: parent; margins: -border.width }
                radius: spot.radius + border.width
                color: "transparent"
                border { width: root.width + root.height; color: Theme.scrim }
            }
        }
        Rectangle {
            id: bubble

            readonly property real anchorY: root.hint.anchor.y * root.unitsPerPixel

            function within(value: real, room: real): real {
                return Math.max(Theme.smallGap, Math.min(value, room - Theme.smallGap));
            }

            objectName: "HintBubble"
            x: within(root.hint.anchor.x * root.unitsPerPixel - width / 2, root.width - width)
            y: within(root.hint.downArrow && !root.hint.upArrow ? anchorY - height : anchorY, root.height - height)
            width: 560
            height: content.height + 2 * Theme.gap
            radius: Theme.radius
            color: root.hint.color || Theme.accent
            Accessible.role: Accessible.ToolTip
            Accessible.name: root.hint.title

            Arrow { objectName: "UpArrow"; y: -height / 2; visible: root.hint.upArrow; shift: root.hint.upArrowShift; turn: root.hint.upArrowTurn; color: bubble.color }
            Arrow { y: bubble.height - height / 2; visible: root.hint.downArrow; shift: root.hint.downArrowShift; turn: root.hint.downArrowTurn; color: bubble.color }
            RowLayout {
                id: content
                x: Theme.gap
                y: Theme.gap
                width: bubble.width - 2 * Theme.gap
                spacing: 20

                WebImage { implicitWidth: 112; implicitHeight: 112; visible: url !== ""; url: root.hint.iconURL }
                ColumnLayout {
                    spacing: 4

                    Heading { markup: root.hint.title; size: 30 }
                    RichLabel { Layout.fillWidth: true; markup: root.hint.text; size: 24 }
                    RichLabel { Layout.fillWidth: true; Layout.topMargin: 4; markup: Texts.TAP_TO_CONTINUE; size: 20; opacity: 0.7 }
                }
            }
        }
        InputShield {
            onReleased: mouse => root.logic.CloseHint(Qt.point(mouse.x / root.unitsPerPixel, mouse.y / root.unitsPerPixel),
                                                      bubble.contains(mapToItem(bubble, mouse.x, mouse.y)))
        }
    }
}
