import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    id: root

    required property InitialInfoPopup logic

    popup: logic
    title: logic.title

    MessageBody { text: root.logic.body; imageURL: root.logic.imageURL; picture: "mascot/wave"; centered: root.logic.alignCenter }

    footer: Button {
        objectName: "ActionButton"
        visible: root.logic.hasButton
        text: root.logic.buttonText || Texts.CONTINUE
        onClicked: root.logic.Button()
    }
}
