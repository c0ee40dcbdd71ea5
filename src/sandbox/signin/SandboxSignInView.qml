pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Sandbox

SandboxDialog {
    id: root

    required property SandboxSignIn logic

    title: "Sign in with " + logic.provider
    subtitle: "Pick an account, or make one up. The same name is the same account again."
    onDismissed: logic.Cancel()

    Repeater {
        model: ["Alex Carter", "Mia Novak"]

        MenuRow {
            required property string modelData

            objectName: modelData
            iconName: "user"
            text: modelData
            onClicked: root.logic.Choose(modelData)
        }
    }
    TextField {
        id: name
        objectName: "NameField"
        iconName: "user"
        placeholderText: "Another name"
        maximumLength: 40
        onAccepted: if (continueButton.enabled) continueButton.clicked()
    }
    Button {
        id: continueButton
        objectName: "ContinueButton"
        text: Texts.CONTINUE
        enabled: name.text.trim() !== ""
        onClicked: root.logic.Choose(name.text.trim())
    }
}
