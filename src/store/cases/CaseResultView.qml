import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store

Rectangle {
    id: root

    required property CaseResult logic

    signal multiply
    signal proceed

    radius: Theme.largeRadius
    border { width: 2; color: Qt.alpha(root.logic.holderColor, 0.5) }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.ground, Qt.alpha(root.logic.holderColor, 0.16)) }
        GradientStop { position: 0.35; color: Qt.tint(Theme.ground, Qt.alpha(root.logic.holderColor, 0.3)) }
        GradientStop { position: 0.85; color: Theme.surface }
    }
    clip: true
    onVisibleChanged: if (visible) reveal.restart()

    SequentialAnimation {
        id: reveal

        PropertyAction { target: prize; property: "scale"; value: 0.3 }
        PauseAnimation { duration: 1 } // lets the sparks' system start
        ScriptAction { script: sparks.burst(root.logic.isSkin ? 60 : 24) }
        NumberAnimation { target: prize; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
    }
    Connections {
        target: root.logic
        function onCountedUp() { bump.restart(); }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.largeGap }
        spacing: Theme.smallGap

        RichLabel { Layout.fillWidth: true; z: 1; markup: Texts.YOU_WON; size: Theme.heroSize; bold: true; centered: true; fit: true }

        Pressable {
            objectName: "RewardButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.logic.rewardName
            onClicked: root.logic.RewardButton()

            Item {
                id: prize
                anchors.centerIn: parent
                width: root.logic.isSkin ? 600 : 380
                height: Math.min(parent.height, root.logic.isSkin ? 450 : 380)

                Glow {
                    anchors.centerIn: parent
                    width: 1000
                    height: 1000
                    rays: true
                    color: root.logic.holderColor
                    opacity: root.logic.isSkin ? 0.8 : 0.45

                    RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: root.visible }
                }
                Sparkles {
                    id: sparks
                    anchors.centerIn: parent
                    width: 320
                    height: 140
                    color: root.logic.holderColor
                    rate: root.logic.isSkin ? 26 : 0
                    speed: 150
                    spread: 180
                }
                ItemArt {
                    anchors.fill: parent
                    url: root.logic.imageURL
                    placeholder: root.logic.placeholder
                    itemColor: root.logic.holderColor
                    thumbnailSize: -1
                    glow: 0.9
                }
            }
        }

        ItemName { Layout.fillWidth: true; visible: root.logic.isSkin; name: root.logic.rewardName; size: 52; color: Qt.lighter(root.logic.holderColor, 1.2) }
        RichLabel {
            Layout.fillWidth: true
            visible: !root.logic.isSkin
            markup: root.logic.rewardName
            size: markup.includes("<br>") ? Theme.titleSize : 84
            bold: true
            centered: true

            NumberAnimation on scale { id: bump; running: false; from: 1.25; to: 1; duration: Theme.quick }
        }
        Badge {
            Layout.alignment: Qt.AlignHCenter
            visible: root.logic.isSkin && text.trim() !== ""
            text: root.logic.condition
            color: Qt.alpha(root.logic.holderColor, 0.3)
        }
        Paragraph { markup: root.logic.payoutTip }

        MultiplyOffer { Layout.topMargin: Theme.smallGap; visible: root.logic.offersMultiply; logic: root.logic; onMultiply: root.multiply() }
        Picture {
            objectName: "Mascot"
            Layout.alignment: Qt.AlignHCenter
            visible: opacity > 0
            opacity: root.logic.mascotAlpha
            name: root.logic.mascot
            size: root.logic.isSkin ? 220 : 300
        }
        Button {
            objectName: "ContinueButton"
            opacity: root.logic.busy ? 0.5 : 1
            kind: root.logic.offersMultiply ? Button.Secondary : Button.Primary
            text: Texts.CONTINUE
            onClicked: root.proceed()
        }
    }
}
