import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A point of a list: an icon in a tinted square, a text, and perhaps a quieter second one.
RowLayout {
    id: root

    required property string iconName
    required property string text
    property string detail
    property color color: Theme.accentLight

    Layout.fillWidth: true
    spacing: Theme.gap

    Rectangle {
        implicitWidth: 68
        implicitHeight: 68
        radius: 20
        color: Qt.alpha(root.color, 0.16)

        Icon { anchors.centerIn: parent; name: root.iconName; size: 38; color: root.color }
    }
    ColumnLayout {
        spacing: 2

        RichLabel { Layout.fillWidth: true; markup: root.text; bold: root.detail !== "" }
        Paragraph { markup: root.detail; size: Theme.captionSize; centered: false }
    }
}
