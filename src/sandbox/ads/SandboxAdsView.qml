import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Sandbox

Item {
    id: root

    required property SandboxAds logic

    Backdrop { light: "#C04BFF" }
    InputShield {}

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.smallGap

            SandboxMark {}
            PlainLabel { Layout.fillWidth: true; text: root.logic.placement; size: Theme.captionSize; color: Theme.muted }
            IconButton {
                objectName: "CloseAdButton"
                enabled: !root.logic.confirming
                iconName: "close"
                text: Texts.CLOSE
                onClicked: root.logic.Close()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Glow { anchors.centerIn: parent; width: 700; height: 700; rays: true; color: "#C04BFF"; opacity: 0.45; rotation: 90 * root.logic.progress }
            Picture {
                anchors.centerIn: parent
                name: root.logic.rewarded ? "art/video" : "art/rocket"
                size: 380
                scale: 1 + 0.05 * Math.sin(8 * Math.PI * root.logic.progress)
            }
        }
        Heading { markup: root.logic.rewarded ? "Rewarded video" : "Ad break"; size: 52; centered: true }
        Paragraph {
            markup: root.logic.confirming ? "Confirming your view…"
                  : (root.logic.rewarded ? "Your reward comes in " : "Back to the app in ") + root.logic.secondsLeft + " s"
            size: Theme.headingSize
        }
        ProgressBar { Layout.topMargin: Theme.gap; Layout.bottomMargin: Theme.largeGap; value: root.logic.progress; fillColor: Theme.gold }
    }
}
