import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// `text` may hold our markup. It fills the width of a layout unless it is `small`.
Pressable {
    id: root

    enum Kind { Primary, Secondary, Gold, Success, Danger, Bare }

    property int kind: Button.Primary
    property string iconName
    property bool small: false
    property color color: [Theme.accent, Theme.outline, Theme.gold, Theme.success, Theme.danger, "transparent"][kind]
    property color textColor: kind === Button.Bare ? Theme.muted
                            : kind === Button.Gold || kind === Button.Success ? Theme.darkText : Theme.text
    readonly property int edge: kind === Button.Bare ? 0 : small ? 4 : 6

    Layout.fillWidth: !small
    implicitHeight: small ? Theme.smallControl : Theme.control
    horizontalPadding: small ? Theme.gap : Theme.margin
    bottomPadding: edge
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        visible: root.kind !== Button.Bare
        radius: root.small ? 22 : Theme.radius
        color: Qt.darker(root.color, 1.45)

        Rectangle {
            width: parent.width
            height: parent.height - root.edge
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.color, 1.1) }
                GradientStop { position: 1; color: Qt.darker(root.color, 1.08) }
            }
        }
    }

    contentItem: Item {
        id: content

        readonly property real iconRoom: root.iconName ? icon.size + row.spacing : 0

        implicitWidth: iconRoom + Math.ceil(natural.implicitWidth)

        // Measures the caption at full size: the shown one shrinks to the room it gets.
        RichLabel { id: natural; visible: false; markup: root.text; size: label.size; bold: true }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: root.text ? 14 : 0

            Icon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: root.iconName
                size: root.small ? 30 : 38
                color: root.textColor
            }
            RichLabel {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(natural.implicitWidth), content.width - content.iconRoom)
                markup: root.text
                size: root.small ? 25 : 30
                color: root.textColor
                bold: true
                centered: true
                fit: true
                Accessible.ignored: true
            }
        }
    }
}
