import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

Rectangle {
    id: root

    required property StatusBar logic
    readonly property color tint: logic.backgroundColor || Theme.accent

    objectName: "StatusBar"
    visible: logic.active
    radius: Theme.radius
    border { width: 2; color: Qt.alpha(Qt.lighter(tint, 1.5), 0.5) }
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: root.tint }
        GradientStop { position: 1; color: Qt.darker(root.tint, 1.7) }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        spacing: Theme.smallGap

        WebImage { implicitWidth: 80; implicitHeight: 80; visible: url !== ""; url: root.logic.iconURL }
        ColumnLayout {
            spacing: 0

            RichLabel { Layout.fillWidth: true; visible: markup !== ""; markup: root.logic.title; bold: true; fit: true }
            RichLabel {
                Layout.fillWidth: true
                visible: markup !== ""
                markup: root.logic.subtitle
                size: 20
                color: Qt.alpha(Theme.text, 0.85)
                maximumLineCount: 2
            }
        }
        Button {
            objectName: "StatusBarButton"
            Layout.maximumWidth: 200
            visible: text !== ""
            text: root.logic.buttonText
            small: true
            color: root.logic.buttonColor || Theme.gold
            textColor: 0.3 * color.r + 0.6 * color.g + 0.1 * color.b > 0.6 ? Theme.darkText : Theme.text
            onClicked: root.logic.Button()
        }
    }
}
