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
    // A wear name, or the operator's own tag, which may be coloured.
    RichLabel {
        Layout.fillWidth: true
        visible: markup !== ""
        markup: root.prize.skinCond
        size: Theme.captionSize
        color: Theme.colorOr(root.prize.color, Theme.muted)
        bold: true
        centered: true
    }
}
