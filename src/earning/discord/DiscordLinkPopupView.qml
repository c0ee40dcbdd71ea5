import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

OverlayDialog {
    id: root

    required property DiscordLinkPopup logic
    readonly property color boost: "#E879F9"

    overlay: logic
    picture: "art/chat"
    title: logic.title
    titleColor: logic.linked ? Theme.success : Theme.text
    onCloseClicked: logic.Hide()

    Card {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.logic.linked
        implicitWidth: reward.implicitWidth + Theme.largeGap
        implicitHeight: 60
        color: Qt.alpha(Theme.gold, 0.14)
        border.color: Qt.alpha(Theme.gold, 0.5)

        RichLabel { id: reward; anchors.centerIn: parent; markup: root.logic.coinsAmount; size: Theme.headingSize; color: Theme.gold; bold: true }
    }
    Paragraph { visible: !root.logic.linked; markup: Texts.LINK_DISCORD_LINK_HINT }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: root.logic.linked
        spacing: Theme.tinyGap

        Icon { name: "check"; size: 34; color: Theme.success }
        PlainLabel { Layout.maximumWidth: 480; text: root.logic.linkedTag; size: Theme.headingSize; bold: true }
    }
    Panel {
        visible: root.logic.boosterTile
        color: Theme.raised
        border.color: root.logic.boosting ? root.boost : Theme.outline

        IconLine { iconName: "bolt"; color: root.boost; text: root.logic.boosterInfo }
        ProgressBar { value: root.logic.boosterProgress; fillColor: root.boost }
        Paragraph { markup: root.logic.boosterProgressText; size: 24 }
        Button {
            objectName: "BoosterRewardButton"
            opacity: root.logic.boosterButtonOpacity
            text: root.logic.boosterButtonText
            kind: Button.Success
            onClicked: root.logic.BoosterRewardButton()
        }
    }
    Button {
        objectName: "DiscordServerButton"
        text: Texts.LINK_DISCORD_JOIN_SERVER
        iconName: "external"
        kind: Button.Secondary
        onClicked: root.logic.DiscordServerButton()
    }
    ColumnLayout {
        visible: !root.logic.linked
        spacing: Theme.smallGap

        CodeField {
            objectName: "CodeInput"
            text: root.logic.code
            placeholderText: Texts.LINK_DISCORD_INPUT_PLACEHOLDER
            onTextEdited: root.logic.SetCode(text)
            onAccepted: root.logic.LinkButton()
        }
        Button { objectName: "LinkButton"; text: Texts.LINK_DISCORD_LINK_BUTTON; iconName: "link"; onClicked: root.logic.LinkButton() }
        Paragraph { markup: Texts.LINK_DISCORD_ONE_PER_ONE; size: Theme.captionSize }
    }
}
