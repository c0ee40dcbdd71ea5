import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

PopupSheet {
    id: root

    required property TradeProblemPopup logic

    popup: logic
    title: Texts.TRADE_PROBLEM_TITLE

    Hero { name: "art/trade"; size: 220; glow: Theme.danger }
    Panel {
        color: Theme.raised

        IconLine { iconName: "warning"; color: Theme.danger; text: Texts.TRADE_PROBLEM_NOT_ACCEPTING }
        IconLine { iconName: "settings"; text: Texts.TRADE_PROBLEM_REVIEW_SETTINGS }
    }
    Pressable {
        objectName: "LinkButton"
        Layout.fillWidth: true
        text: Texts.TRADE_PROBLEM_ARTICLE_LABEL
        onClicked: root.logic.LinkButton()
        contentItem: ColumnLayout {
            spacing: Theme.tinyGap

            Paragraph { markup: Texts.TRADE_PROBLEM_ARTICLE_LABEL }
            PlainLabel {
                Layout.fillWidth: true
                text: root.logic.articleLink
                size: 20
                color: Theme.accentLight
                centered: true
                wrapMode: Text.Wrap
                font.underline: true
            }
        }
    }

    footer: Button {
        objectName: "SteamHelpButton"
        text: Texts.TRADE_PROBLEM_OPEN_STEAM_HELP
        iconName: "external"
        onClicked: root.logic.SteamHelpButton()
    }
}
