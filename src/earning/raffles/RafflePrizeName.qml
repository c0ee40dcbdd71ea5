import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Store
import Morvint.Earning

// The prize's name above its wear.
ColumnLayout {
    id: root

    required property RafflePrize prize

    spacing: 2

    ItemName { Layout.fillWidth: true; name: root.prize.skinName; size: 36 }
    PlainLabel {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.prize.skinCond
        size: Theme.captionSize
        color: Theme.colorOr(root.prize.color, Theme.muted)
        bold: true
        centered: true
    }
}
