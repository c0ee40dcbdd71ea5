import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A row with a switch. `isOn` follows the screen's logic, which `clicked` asks to flip it.
Pressable {
    id: root

    required property bool isOn
    required property string iconName

    Layout.fillWidth: true
    horizontalPadding: 20
    verticalPadding: Theme.smallGap
    Accessible.role: Accessible.CheckBox
    Accessible.checked: isOn
    background: Card { color: Theme.raised }

    contentItem: RowLayout {
        spacing: Theme.smallGap

        IconLine { iconName: root.iconName; text: root.text; color: root.isOn ? Theme.accentLight : Theme.muted }
        Rectangle {
            implicitWidth: 92
            implicitHeight: 52
            radius: height / 2
            color: root.isOn ? Theme.accent : Theme.ground

            Rectangle {
                x: root.isOn ? parent.width - width - y : y
                y: 6
                width: 40
                height: 40
                radius: 20
                color: root.isOn ? Theme.text : Theme.muted

                Behavior on x { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
