pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property PlaytimeProfilePopup logic

    component Gender: Pressable {
        id: gender

        required property string iconName
        required property bool chosen

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: Theme.gap
        Accessible.role: Accessible.RadioButton
        Accessible.checked: chosen

        background: Card {
            color: gender.chosen ? Qt.tint(Theme.raised, Qt.alpha(Theme.accent, 0.3)) : Theme.raised
            border.color: gender.chosen ? Theme.accentLight : Theme.outline
            border.width: 3
        }
        contentItem: ColumnLayout {
            Icon { Layout.alignment: Qt.AlignHCenter; name: gender.iconName; size: 88; color: gender.chosen ? Theme.text : Theme.muted }
            Paragraph { markup: gender.text; color: gender.chosen ? Theme.text : Theme.muted; bold: true }
        }
    }

    popup: logic
    title: Texts.PLAYTIME_PROFILE_TITLE

    Paragraph { markup: Texts.PLAYTIME_PROFILE_HINT }
    Heading { markup: Texts.PLAYTIME_PROFILE_GENDER_LABEL }
    RowLayout {
        spacing: Theme.smallGap

        Gender { objectName: "Male"; iconName: "male"; text: Texts.PLAYTIME_PROFILE_GENDER_MALE; chosen: root.logic.male; onClicked: root.logic.ChooseGender(false) }
        Gender { objectName: "Female"; iconName: "female"; text: Texts.PLAYTIME_PROFILE_GENDER_FEMALE; chosen: root.logic.female; onClicked: root.logic.ChooseGender(true) }
    }
    Heading { markup: Texts.PLAYTIME_PROFILE_AGE_LABEL }
    Stepper {
        Layout.bottomMargin: Theme.smallGap
        onPressed: control => root.logic.ModifyAge(control)
        onReleased: root.logic.ModifyAgeAutoStop()

        TextField {
            objectName: "AgeField"
            text: root.logic.ageText
            placeholderText: Texts.PLAYTIME_PROFILE_AGE_LABEL
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: Theme.titleSize
            font.bold: true
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
            onTextEdited: root.logic.AgeTyped(text)
            onEditingFinished: root.logic.ValidateAge()

            Card { anchors.fill: parent; visible: root.logic.hasAge; color: "transparent"; radius: 22; border.color: Theme.accentLight; border.width: 3 }
        }
    }

    footer: [
        Button { objectName: "ConfirmButton"; text: Texts.PLAYTIME_PROFILE_BUTTON; onClicked: root.logic.Confirm() },
        Button { objectName: "SkipButton"; kind: Button.Bare; text: Texts.PLAYTIME_PROFILE_SKIP; onClicked: root.logic.SkipClose() }
    ]
}
