import QtQuick
import Morvint.Ui
import Morvint.Shell

Pressable {
    id: root

    required property string caseID
    required property string imageURL
    required property string caseName
    required property color titleColor
    required property string casePrice
    required property bool forRewarded
    required property bool outline

    objectName: "CaseTile_" + caseID
    text: caseName
    Accessible.checked: outline

    background: Card {
        color: root.outline ? Qt.tint(Theme.raised, Qt.alpha(root.titleColor, 0.14)) : Theme.surface
        border.color: root.outline ? root.titleColor : Theme.outline
        border.width: root.outline ? 4 : 2
    }

    Glow { anchors { fill: picture; margins: -10 } color: root.titleColor; opacity: root.outline ? 0.5 : 0.2 }
    WebImage {
        id: picture
        anchors { fill: parent; margins: Theme.tinyGap; bottomMargin: 82 }
        url: root.imageURL
        maximumCacheTime: 24 * 3600
    }
    PlainLabel {
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: 10; topMargin: -4 }
        height: 30
        text: root.caseName
        color: root.titleColor
        size: Theme.captionSize
        bold: true
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 13 }
        text: root.casePrice
        iconName: root.forRewarded ? "video" : ""
        color: root.forRewarded ? Theme.success : Qt.alpha("black", 0.35)
        textColor: root.forRewarded ? Theme.darkText : Theme.gold
    }
}
