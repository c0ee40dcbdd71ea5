pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Debug

Rectangle {
    id: root

    required property DebugPanel panel

    color: Theme.ground

    InputShield {}
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }

        RowLayout {
            spacing: Theme.smallGap

            Icon { name: "bug"; size: 44; color: Theme.gold }
            Heading { markup: "Debug options"; size: Theme.titleSize }
            IconButton { objectName: "ExitButton"; iconName: "close"; text: "Close"; onClicked: root.panel.Close() }
        }
        ListView {
            objectName: "Options"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.tinyGap
            model: root.panel.rows

            delegate: Column {
                id: row

                required property string heading
                required property string name
                required property string value
                required property bool isAction

                width: ListView.view.width

                PlainLabel { visible: text !== ""; height: 76; text: row.heading; color: Theme.gold; bold: true }
                Pressable {
                    objectName: row.name
                    width: row.width
                    padding: 20
                    enabled: row.isAction
                    text: row.name
                    onClicked: root.panel.Run(row.name)

                    background: Card { color: row.isAction ? Theme.raised : Theme.surface; radius: Theme.smallRadius }
                    contentItem: ColumnLayout {
                        PlainLabel { Layout.fillWidth: true; text: row.name; size: 25; bold: true }
                        PlainLabel {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: row.value
                            size: 20
                            color: Theme.muted
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }
        }
    }
}
