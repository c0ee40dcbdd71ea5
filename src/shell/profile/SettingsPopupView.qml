pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property SettingsPopup logic

    component Section: Heading {
        size: 25
        color: Theme.muted
    }

    component Flag: Pressable {
        id: flag

        required property string code
        readonly property bool chosen: root.logic.language === objectName

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: 14
        Accessible.role: Accessible.RadioButton
        Accessible.checked: chosen
        onClicked: root.logic.SetLanguage(objectName)
        background: Card {
            radius: 22
            color: flag.chosen ? Qt.tint(Theme.raised, Qt.alpha(Theme.accent, 0.3)) : Theme.raised
            border.color: flag.chosen ? Theme.accentLight : Qt.alpha(Theme.outline, 0.6)
            border.width: flag.chosen ? 3 : 2
        }
        contentItem: ColumnLayout {
            spacing: 4

            Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 52; name: "flags/" + flag.code; size: 64 }
            PlainLabel {
                Layout.fillWidth: true
                text: flag.text
                size: Theme.captionSize
                color: flag.chosen ? Theme.text : Theme.muted
                bold: flag.chosen
                centered: true
            }
        }
    }

    popup: logic
    title: Texts.SETTINGS
    spacing: Theme.smallGap

    Section { markup: Texts.SOUNDS_AND_VIBARTION }
    RowLayout {
        spacing: Theme.smallGap

        SettingsToggleButton {
            objectName: "SoundButton"
            Layout.preferredWidth: 1
            iconName: isOn ? "sound" : "mute"
            isOn: root.logic.soundOn
            Accessible.name: Texts.SOUNDS_AND_VIBARTION + " 1"
            onClicked: root.logic.ToggleSound()
        }
        SettingsToggleButton {
            objectName: "VibrationButton"
            Layout.preferredWidth: 1
            iconName: "vibration"
            isOn: root.logic.vibrationOn
            Accessible.name: Texts.SOUNDS_AND_VIBARTION + " 2"
            onClicked: root.logic.ToggleVibration()
        }
    }

    Section { markup: Texts.LANGUAGE }
    GridLayout {
        Layout.bottomMargin: Theme.tinyGap
        columns: 3
        columnSpacing: Theme.smallGap
        rowSpacing: Theme.smallGap

        Flag { objectName: "English"; code: "EN"; text: "English" }
        Flag { objectName: "Polish"; code: "PL"; text: "Polski" }
        Flag { objectName: "Russian"; code: "RU"; text: "Русский" }
        Flag { objectName: "Spanish"; code: "ES"; text: "Español" }
        Flag { objectName: "German"; code: "DE"; text: "Deutsch" }
        Flag { objectName: "Portuguese"; code: "PT"; text: "Português" }
    }

    MenuRow { objectName: "ProfileButton"; iconName: "user"; text: Texts.PROFILE; onClicked: root.logic.Profile() }
    MenuRow { objectName: "SupportButton"; iconName: "help"; text: Texts.SUPPORT; onClicked: root.logic.Support() }
    MenuRow {
        objectName: "PrivacyButton"
        iconName: "shield"
        text: Texts.PRIVACY_POLICY
        onClicked: root.logic.PrivacyPolicy()
    }
    MenuRow {
        objectName: "RemoveAccountButton"
        visible: root.logic.accountRemovalShown
        iconName: "trash"
        color: Theme.danger
        text: Texts.REMOVE_ACCOUNT
        onClicked: root.logic.RemoveAccount()
    }
}
