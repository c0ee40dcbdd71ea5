pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Sandbox

SandboxDialog {
    id: root

    required property SandboxStoreReview logic

    title: "Rate " + Edition.name
    subtitle: "This is where the store asks for a rating. Yours goes nowhere."
    onDismissed: logic.Finish()

    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 5

            IconButton {
                required property int index

                objectName: "Star"
                text: (index + 1) + " of 5"
                iconName: "star"
                size: 108
                color: "transparent"
                iconColor: index < root.logic.stars ? Theme.gold : Theme.outline
                onClicked: root.logic.Rate(index + 1)
            }
        }
    }
    Button { objectName: "SubmitButton"; text: "Submit"; enabled: root.logic.stars > 0; onClicked: root.logic.Finish() }
}
