import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

OverlayDialog {
    id: root

    required property PayoutManagePopup logic

    overlay: logic
    title: Texts.MANAGE
    onCloseClicked: logic.Hide()

    ItemShowcase { popup: root.logic }
    ColumnLayout {
        spacing: Theme.smallGap

        Button {
            objectName: "WithdrawButton"
            text: root.logic.withdrawText
            iconName: opacity < 1 ? "lock" : "swap"
            opacity: root.logic.withdrawOpacity
            onClicked: root.logic.WithdrawButton()
        }
        Button {
            objectName: "SellButton"
            visible: root.logic.canSell
            text: root.logic.sellText
            kind: Button.Secondary
            onClicked: root.logic.SellButton()
        }
    }
}
