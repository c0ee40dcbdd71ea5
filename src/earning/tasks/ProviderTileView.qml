import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

Pressable {
    id: root

    required property ProviderTile logic
    readonly property var look: ({
        "Video": {label: Texts.TASK_VIDEO, picture: "art/video", light: "#FF5470"},
        "Adjoe": {label: Texts.PLAYTIME_TUTORIAL_TITLE, light: "#B36BFF"},
        "Desktop": {label: Texts.DESKTOP, light: "#4FC3F7"},
        "Referral": {label: Texts.REFERRAL, picture: "art/invite", light: Theme.success},
        "Discord": {label: Texts.LINK_DISCORD_TITLE, picture: "art/chat", light: "#7189DB"},
        "PromoCodes": {label: Texts.PROMO_CODES, picture: "art/promo-code", light: Theme.gold}
    })[logic.objectName] ?? {}
    readonly property color light: look.light ?? Theme.accent

    objectName: logic.objectName + "Tile"
    text: look.label ?? logic.objectName
    padding: Theme.smallGap
    onClicked: logic.Press()

    background: Card {
        opacity: root.logic.opacity
        border.color: Qt.alpha(root.light, 0.35)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surface, Qt.alpha(root.light, 0.26)) }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
    contentItem: ColumnLayout {
        opacity: root.logic.opacity
        spacing: Theme.tinyGap

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 22
            name: root.look.picture ?? "providers/" + root.logic.objectName.toLowerCase().replace("-", "")
            size: 124
        }
        Heading { Layout.fillHeight: true; markup: root.text; size: Theme.bodySize; centered: true; fit: true }
    }

    Badge {
        anchors { top: parent.top; right: parent.right; margins: 12 }
        visible: root.logic.hasBadge && text !== ""
        text: root.logic.badgeText
        color: root.logic.badgeColor
        textColor: 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.62 ? Theme.darkText : Theme.text
    }
    Badge {
        objectName: "Timer"
        x: 12
        y: 12
        visible: root.logic.timer
        text: root.logic.timerText
        iconName: root.logic.timerOn ? "play" : ""
        color: root.logic.timerOn ? Theme.success : Theme.ground
        textColor: root.logic.timerOn ? Theme.darkText : Theme.text
    }
    Badge { anchors.centerIn: parent; visible: root.logic.infoLoader; text: Texts.LOADING_VIDEO; color: Theme.ground }
}
