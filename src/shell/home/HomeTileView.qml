import QtQuick
import Morvint.Ui
import Morvint.Shell

// The card of a tile, with the face of its type.
Pressable {
    id: root

    required property HomeTile logic
    property color tint: Theme.accent
    property bool compact: false
    readonly property bool isCase: logic.type === "casePromo"
    readonly property bool isOffer: logic.type === "promotedOffer"
    readonly property bool isVideo: logic.type === "rewardedVideoCoins"
    readonly property bool wide: isCase || isVideo
    readonly property bool wanted: logic.active && !(isCase && logic.imageURL === "")
    readonly property color color: isCase ? (Edition.robux ? "#173F9E" : "#3A2C9C") : isOffer || isVideo ? Theme.raised : tint

    objectName: logic.type + "Tile"
    visible: wanted
    implicitHeight: isCase ? 250 : isOffer ? 292 : isVideo ? 128 : compact ? 196 : 168
    text: logic.title || logic.offerName || logic.customText
    onClicked: logic.Button()

    background: Rectangle {
        radius: Theme.radius
        border { width: 2; color: Qt.alpha(Qt.lighter(root.color, 1.6), 0.45) }
        gradient: Gradient {
            GradientStop { position: 0; color: root.color }
            GradientStop { position: 1; color: Qt.darker(root.color, 1.55) }
        }
    }
    // Only the face of the tile's type is made, and none for a tile that is not shown. Faces are made a little at a
    // time between frames, so that a grid of them never holds a frame up.
    contentItem: Loader {
        id: face

        asynchronous: true
        readonly property string name: !root.wanted ? "" : root.isCase ? "CaseFace" : root.isOffer ? "OfferFace" : root.isVideo ? "VideoFace" : "PictureFace"

        function make() {
            if (name === "") return setSource("");
            const properties = {tile: root.logic};
            if (name === "PictureFace") properties.stacked = Qt.binding(() => root.width < 260);
            setSource(name + ".qml", properties);
        }

        onNameChanged: make()
        Component.onCompleted: make()
    }
}
