import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

// What the operator has written, under the operator's picture or else one of ours.
ColumnLayout {
    id: root

    required property string text
    required property string imageURL
    required property string picture
    property bool centered: true

    spacing: Theme.gap

    Hero { visible: root.imageURL === ""; name: root.picture; size: 220 }
    WebImage { Layout.fillWidth: true; Layout.preferredHeight: 300; visible: url !== ""; url: root.imageURL; radius: Theme.radius }
    Paragraph { Layout.bottomMargin: Theme.smallGap; markup: root.text; color: Theme.text; centered: root.centered }
}
