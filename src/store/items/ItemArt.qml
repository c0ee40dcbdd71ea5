import QtQuick
import Morvint.Ui
import Morvint.Shell

// An item's picture in front of a glow in the colour of its rarity. Give it a size.
Item {
    id: root

    property string url
    // A built-in picture for when there is no address, or its load fails.
    property string placeholder: "CaseRewards/item"
    property string itemName
    property string itemColor
    property int thumbnailSize: 256
    property real glow: 0.55

    Glow {
        anchors.centerIn: parent
        width: root.width * 1.2
        height: root.height * 1.3
        color: Theme.colorOr(root.itemColor, Theme.muted)
        opacity: root.glow
    }
    WebImage {
        anchors.fill: parent
        placeholder: root.placeholder
        thumbnailSize: root.thumbnailSize
        mipMapName: root.itemName
        maximumCacheTime: 30 * 24 * 3600
        url: root.url || "resources://" + root.placeholder
        Accessible.name: root.itemName
    }
}
