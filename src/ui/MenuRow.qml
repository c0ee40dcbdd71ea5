import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A row that leads somewhere.
Pressable {
    id: root

    required property string iconName
    property string detail
    property color color: Theme.accentLight

    Layout.fillWidth: true
    horizontalPadding: 20
    verticalPadding: Theme.smallGap
    background: Card { color: Theme.raised }

    contentItem: RowLayout {
        spacing: Theme.smallGap

        IconLine { iconName: root.iconName; text: root.text; detail: root.detail; color: root.color }
        Icon { name: "forward"; size: 30; color: Theme.muted }
    }
}
