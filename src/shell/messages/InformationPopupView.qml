import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property InformationPopup logic

    popup: logic
    title: Texts.INFORMATION

    MessageBody { text: root.logic.information; imageURL: root.logic.imageURL; picture: "art/bell"; centered: root.logic.alignCenter }

    footer: Button { objectName: "ConfirmButton"; text: Texts.CONTINUE; onClicked: root.logic.ConfirmButton() }
}
