import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// What a list shows in place of rows: a spinner while `loading`, else a picture, a text and perhaps a button.
ColumnLayout {
    id: root

    property bool loading: false
    property bool failed: false
    property string picture: failed ? "art/offline" : "art/empty-box"
    property string text
    property string buttonText

    signal clicked

    Layout.fillWidth: true
    spacing: Theme.smallGap

    Spinner { Layout.alignment: Qt.AlignHCenter; Layout.margins: Theme.largeGap; visible: root.loading }
    Picture { Layout.alignment: Qt.AlignHCenter; visible: !root.loading; name: root.picture; size: 180 }
    Paragraph { visible: true; markup: root.loading ? "" : root.text }
    Button {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.loading && text !== ""
        text: root.buttonText
        kind: Button.Secondary
        small: true
        onClicked: root.clicked()
    }
}
