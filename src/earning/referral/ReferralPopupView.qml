import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property ReferralPopup logic

    component Figure: ColumnLayout {
        id: figure

        required property string value
        required property string label

        Layout.preferredWidth: 1
        spacing: 0

        Heading { markup: figure.value; size: Theme.titleSize; centered: true; fit: true }
        Paragraph { markup: figure.label; size: Theme.captionSize; fit: true }
    }
    component HalfButton: Button { Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalPadding: Theme.smallGap }

    popup: logic
    title: Texts.REFERRAL
    spacing: Theme.smallGap

    Panel {
        visible: root.logic.level.rank !== ""
        color: Qt.tint(Theme.raised, Qt.alpha(root.logic.level.rankColor, 0.1))
        border.color: Qt.alpha(root.logic.level.rankColor, 0.4)

        RowLayout {
            Figure { value: root.logic.friendsCount; label: Texts.REFERRAL_REWARD_FRIENDS_LABEL }
            RankMedal { level: root.logic.level; size: 132 }
            Figure { value: root.logic.bonusValue; label: Texts.REFERRAL_REWARD_BONUS_LABEL }
        }
        RowLayout {
            Heading { markup: root.logic.progressLabel; size: 24; fit: true }
            RichLabel { markup: root.logic.progressValue; size: 24; color: Theme.gold; bold: true }
        }
        ProgressBar { value: root.logic.level.progress; fillColor: root.logic.level.rankColor }
        Paragraph { markup: root.logic.levelHint; size: Theme.captionSize }
    }
    Panel {
        visible: root.logic.revenueClaim
        color: Qt.alpha(Theme.gold, 0.1)
        border.color: Qt.alpha(Theme.gold, 0.5)

        RowLayout {
            ColumnLayout {
                spacing: 0

                Paragraph { markup: Texts.REFERRAL_REWARD_CLAIM_LABEL; size: Theme.captionSize; centered: false }
                Heading { markup: root.logic.claimAmount; size: Theme.titleSize; color: Theme.gold }
            }
            LoadingButton {
                objectName: "ClaimButton"
                Layout.fillWidth: false
                Layout.preferredWidth: 250
                loader: root.logic.buttonLoader
                text: Texts.REFERRAL_REWARD_CLAIM_BUTTON
                kind: Button.Gold
                onClicked: root.logic.ClaimButton()
            }
        }
    }
    Panel {
        color: Theme.raised

        Heading { markup: Texts.REFERRAL_NEW_URL_HINTS_TITLE; size: Theme.bodySize }
        IconLine { visible: text !== ""; iconName: "gift"; color: Theme.gold; text: root.logic.urlHint1 }
        IconLine { visible: text !== ""; iconName: "chart"; color: Theme.success; text: root.logic.urlHint2 }
        FieldFrame {
            Layout.fillWidth: true
            implicitHeight: Theme.smallControl
            focused: false
            Accessible.name: Texts.YOUR_REFERRAL_URL

            PlainLabel {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                text: root.logic.url
                size: 24
                color: Theme.accentLight
                centered: true
                elide: Text.ElideMiddle
            }
            Spinner { anchors.centerIn: parent; visible: root.logic.url === ""; size: 40 }
        }
        RowLayout {
            visible: root.logic.url !== ""
            spacing: Theme.smallGap

            HalfButton { objectName: "CopyButton"; text: Texts.REFERRAL_COPY_URL; iconName: "copy"; kind: Button.Secondary; onClicked: root.logic.CopyButton() }
            HalfButton { objectName: "ShareButton"; text: Texts.REFERRAL_SHARE; iconName: "share"; onClicked: root.logic.ShareButton() }
        }
    }
    RowLayout {
        spacing: 0

        HalfButton {
            objectName: "TutorialButton"
            text: Texts.REFERRAL_REWARD_TUTORIAL_HOW_WORKS
            iconName: "help"
            kind: Button.Bare
            small: true
            onClicked: root.logic.ShowTutorial()
        }
        HalfButton {
            objectName: "ConditionsButton"
            text: Texts.REFERRAL_NEW_DETAILED_CONDITIONS_LABEL
            iconName: "info"
            kind: Button.Bare
            small: true
            onClicked: root.logic.ShowDetailedConditions()
        }
    }
}
