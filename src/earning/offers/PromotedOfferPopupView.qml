import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property PromotedOfferPopup logic

    popup: logic
    title: Texts.RECOMMENDED_TASKS
    spacing: Theme.smallGap

    WebImage {
        Layout.fillWidth: true
        Layout.preferredHeight: root.logic.multiStep ? 260 : 340
        url: root.logic.imageURL
        crop: aspect > 1.3 // a banner fills the width; an icon stays whole
        radius: Theme.radius
    }
    RowLayout {
        Layout.topMargin: Theme.tinyGap
        spacing: Theme.gap

        PlainLabel { Layout.fillWidth: true; text: root.logic.title; size: 36; bold: true; wrapMode: Text.Wrap }
        RichLabel {
            markup: root.logic.rewardText
            size: root.logic.multiStep ? 38 : 48
            color: Theme.gold
            bold: true
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignRight
        }
    }
    PlainLabel { Layout.fillWidth: true; text: root.logic.description; color: Theme.muted; wrapMode: Text.Wrap; lineHeight: 1.12 }
    Panel {
        visible: root.logic.multiStep && root.logic.steps.count > 0
        color: Theme.raised

        Repeater {
            model: root.logic.steps

            OfferStep {}
        }
    }
    PlainLabel {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.logic.disclaimer
        size: Theme.captionSize
        color: Qt.alpha(Theme.muted, 0.8)
        wrapMode: Text.Wrap
    }

    footer: Button {
        objectName: "ContinueButton"
        text: Texts.CONTINUE
        iconName: "play"
        kind: Button.Success
        onClicked: root.logic.ContinueButton()
    }
}
