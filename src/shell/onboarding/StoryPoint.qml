import QtQuick
import QtQuick.Layouts
import Morvint.Ui

// A card with a picture, a text, and perhaps a quieter second one.
Panel {
    id: root

    required property string picture
    required property string text
    property string detail

    padding: Theme.smallGap

    RowLayout {
        spacing: Theme.gap

        Picture { name: root.picture; size: 112 }
        ColumnLayout {
            spacing: 4

            Heading { markup: root.text }
            Paragraph { markup: root.detail; size: 24; centered: false }
        }
    }
}
