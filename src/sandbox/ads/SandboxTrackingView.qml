import Morvint.Ui
import Morvint.Sandbox

SandboxDialog {
    id: root

    required property SandboxTracking logic

    title: "Allow " + Edition.name + " to track you?"
    subtitle: "This stands in for the phone's own setting."
    onDismissed: logic.Answer(false)

    Button { objectName: "AllowButton"; text: "Allow"; onClicked: root.logic.Answer(true) }
    Button { objectName: "DenyButton"; text: "Don't allow"; kind: Button.Secondary; onClicked: root.logic.Answer(false) }
}
