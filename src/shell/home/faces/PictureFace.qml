import QtQuick
import Morvint.Ui
import Morvint.Shell

// A picture with its caption: beside it, or below it when `stacked`. Without a caption the picture takes the tile.
Item {
    id: root

    required property HomeTile tile
    required property bool stacked
    readonly property bool bare: tile.customText === ""

    Glow { anchors.centerIn: picture; visible: !root.bare; width: picture.width * 1.25; height: width; opacity: 0.3 }
    WebImage {
        id: picture
        x: root.bare ? 0 : root.stacked ? (root.width - width) / 2 : root.width - width - Theme.smallGap
        y: root.stacked && !root.bare ? Theme.smallGap : (root.height - height) / 2
        width: root.bare ? root.width : height
        height: root.bare ? root.height : root.stacked ? 108 : 124
        radius: root.bare ? Theme.radius : 0
        url: root.tile.imageURL
    }
    RichLabel {
        x: root.stacked ? 12 : Theme.gap
        y: root.stacked ? picture.y + picture.height : Theme.smallGap
        width: root.stacked ? root.width - 2 * x : picture.x - x
        height: root.height - y - (root.stacked ? Theme.tinyGap : Theme.smallGap)
        markup: root.tile.customText
        size: root.stacked ? 23 : 29
        font.weight: Font.ExtraBold
        centered: root.stacked
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
    }
}
