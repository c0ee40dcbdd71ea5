import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Item {
    id: root

    required property LoginScreen logic

    Backdrop {}

    ColumnLayout {
        anchors { fill: parent; margins: Theme.largeGap; topMargin: 72; bottomMargin: Theme.gap }
        spacing: Theme.smallGap

        Brand { Layout.alignment: Qt.AlignHCenter; size: 96 }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Glow { anchors.centerIn: parent; width: 760; height: 760; rays: true; color: Theme.accent; opacity: 0.35 }
            Item {
                anchors.centerIn: parent
                width: 620
                height: 440

                Picture { x: -10; y: 0; name: "art/case"; size: 150; rotation: -12 }
                Picture { x: 480; y: 10; name: Edition.robux ? "art/robux" : "art/gift"; size: 140; rotation: 10 }
                Picture { x: 0; y: 290; name: "art/ticket"; size: 130; rotation: -6 }
                Picture { x: 490; y: 290; name: "art/coins"; size: 140 }
                Hero { anchors.centerIn: parent; name: "mascot/wave"; size: 420 }
            }
        }
        Button {
            objectName: "GoogleButton"
            text: Texts.SIGN_IN_WITH_GOOGLE
            iconName: "globe"
            color: "#E9ECF8"
            textColor: Theme.ground
            onClicked: root.logic.LoginButton(LoginScreen.Google)
        }
        Button {
            objectName: "FacebookButton"
            text: Texts.SIGN_IN_WITH_FACEBOOK
            iconName: "users"
            onClicked: root.logic.LoginButton(LoginScreen.Facebook)
        }
        Button {
            objectName: "GuestButton"
            text: Texts.SIGN_IN_AS_GUEST
            kind: Button.Secondary
            onClicked: root.logic.GuestButton()
        }
        Paragraph {
            Layout.topMargin: Theme.smallGap
            markup: Edition.robux ? Texts.PRIVACY_CHECKBOX_ROBLOX : Texts.PRIVACY_CHECKBOX
            size: Theme.captionSize
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.smallGap
            spacing: 0

            Button {
                objectName: "RulesButton"
                Layout.maximumWidth: 280
                text: Texts.MORVINT_RULES
                kind: Button.Bare
                textColor: Theme.accentLight
                small: true
                onClicked: root.logic.RulesButton()
            }
            Button {
                objectName: "PrivacyButton"
                Layout.maximumWidth: 344
                text: Texts.PRIVACY_POLICY
                kind: Button.Bare
                textColor: Theme.accentLight
                small: true
                onClicked: root.logic.PrivacyButton()
            }
        }
    }
}
