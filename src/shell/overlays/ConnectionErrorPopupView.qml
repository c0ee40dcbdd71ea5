import Morvint.Ui
import Morvint.Core
import Morvint.Shell

OverlayDialog {
    id: root

    required property ConnectionErrorPopup logic

    overlay: logic
    title: Texts.CONNECTION_ERROR_TITLE
    picture: "art/offline"
    onCloseClicked: logic.Hide(true)

    Paragraph { markup: Texts.CONNECTION_ERROR_DESCRIPTION }
    Button { objectName: "RetryButton"; text: Texts.RETRY; iconName: "refresh"; onClicked: root.logic.RetryButton() }
}
