import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Sandbox

SandboxDialog {
    id: root

    required property SandboxInvites logic

    title: "Invite through " + logic.channel
    subtitle: "Sending puts the link on the clipboard. To be the friend, start the app with --link and a new --data folder."
    onDismissed: logic.CancelButton()

    Panel {
        color: Theme.raised

        PlainLabel { Layout.fillWidth: true; text: "Join me on " + Edition.name + ", and we both get coins!"; wrapMode: Text.Wrap }
        PlainLabel { Layout.fillWidth: true; text: root.logic.link; size: Theme.captionSize; color: Theme.accentLight; wrapMode: Text.WrapAnywhere }
    }
    Button { objectName: "SendButton"; text: "Send"; iconName: "share"; onClicked: root.logic.SendButton() }
}
