import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A page of a Story: a picture, a headline, and its children below.
ColumnLayout {
    id: root

    required property string name
    property string picture
    property int pictureSize: 400
    property string kicker
    property string headline
    readonly property var area: parent

    anchors.centerIn: parent
    width: parent.width
    visible: area.currentName === name
    spacing: Theme.gap

    Hero { Layout.bottomMargin: Theme.smallGap; visible: root.picture !== ""; name: root.picture; size: root.pictureSize }
    Paragraph { Layout.bottomMargin: -Theme.smallGap; markup: root.kicker; color: Theme.accentLight; bold: true }
    Heading { Layout.bottomMargin: Theme.tinyGap; visible: markup !== ""; markup: root.headline; size: 52; centered: true }
}
