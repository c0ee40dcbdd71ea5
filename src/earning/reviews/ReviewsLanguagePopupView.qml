pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property ReviewsLanguagePopup logic

    popup: logic
    title: Texts.REVIEWS_PICK_LANGUAGE
    spacing: Theme.smallGap

    Repeater {
        model: root.logic.languages

        Pressable {
            id: tile

            required property string langCode
            required property string flag
            required property string label
            required property string reviews
            required property bool selected
            readonly property color textColor: selected ? Theme.text : Theme.muted

            objectName: langCode
            Layout.fillWidth: true
            padding: Theme.gap
            text: label
            Accessible.role: Accessible.CheckBox
            Accessible.checked: selected
            onClicked: root.logic.LanguageButton(langCode)

            background: Card {
                color: tile.selected ? Qt.tint(Theme.raised, Qt.alpha(Theme.accent, 0.3)) : Theme.raised
                border.color: tile.selected ? Theme.accent : Theme.raised
            }
            contentItem: RowLayout {
                spacing: Theme.smallGap

                WebImage { Layout.preferredWidth: 60; Layout.preferredHeight: 46; url: tile.flag }
                PlainLabel { Layout.fillWidth: true; text: tile.label; color: tile.textColor; bold: true }
                RichLabel { markup: tile.reviews; size: Theme.captionSize; color: tile.textColor }
                Icon { name: "check"; size: 34; opacity: tile.selected ? 1 : 0 }
            }
        }
    }
}
