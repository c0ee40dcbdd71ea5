import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store

// Where the user pastes a game pass that the search did not find.
ColumnLayout {
    id: root

    required property RobuxPayoutPopup logic

    spacing: Theme.smallGap

    Pressable {
        objectName: "FallbackErrorButton"
        Layout.fillWidth: true
        visible: text !== ""
        enabled: root.logic.fallbackErrorUrl !== ""
        padding: 20
        text: root.logic.fallbackError
        onClicked: root.logic.FallbackErrorButton()
        background: Card { color: Qt.alpha(Theme.danger, 0.12); border.color: Qt.alpha(Theme.danger, 0.5) }
        contentItem: RowLayout {
            spacing: Theme.smallGap

            Icon { name: "warning"; color: Theme.danger }
            RichLabel { Layout.fillWidth: true; markup: root.logic.fallbackError; size: 24 }
            Icon { visible: root.logic.fallbackErrorUrl !== ""; name: "external"; size: 30; color: Theme.muted }
        }
    }
    Heading { markup: root.logic.pricePrepare; size: 40; centered: true; fit: true }
    Paragraph { markup: root.logic.fallbackHint }
    TextField {
        objectName: "GamepassField"
        iconName: "link"
        placeholderText: Texts.ROBUX_PAYOUT_INPUT_PLACEHOLDER
        inputMethodHints: Qt.ImhUrlCharactersOnly
        text: root.logic.input
        onTextEdited: root.logic.GamepassOnValueChanged(text)
    }
    Paragraph {
        Layout.topMargin: -Theme.tinyGap
        visible: true
        markup: root.logic.inputHint
        size: Theme.captionSize
        color: root.logic.inputHasId ? Theme.success : Theme.danger
    }
    Button {
        objectName: "PayoutButton"
        text: Texts.ROBUX_PAYOUT_BUTTON
        kind: Button.Success
        opacity: root.logic.inputHasId ? 1 : 0.5
        onClicked: root.logic.PayoutButton()
    }
    Button {
        objectName: "TryAgainButton"
        visible: root.logic.tryAgainShown
        text: Texts.ROBUX_PAYOUT_SEARCH_RETRY_BUTTON
        iconName: "search"
        onClicked: root.logic.SearchButton()
    }
}
