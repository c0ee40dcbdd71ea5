import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

OverlayDialog {
    id: root

    required property SellPurchaseConfirmPopup logic

    overlay: logic
    title: logic.title
    onCloseClicked: logic.Hide()

    ItemShowcase { popup: root.logic }
    Heading { markup: root.logic.price; color: Theme.gold; size: 36; centered: true }
    ColumnLayout {
        spacing: Theme.tinyGap

        Button {
            objectName: "ConfirmButton"
            text: root.logic.confirmText
            kind: Button.Gold
            onClicked: root.logic.ConfirmButton()
        }
        Button { objectName: "CancelButton"; text: Texts.CANCEL; kind: Button.Bare; onClicked: root.logic.Hide() }
    }
}
