import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Earning

// What a raffle's tiles share: a card in the colour of the prize, which opens the raffle.
Pressable {
    id: root

    required property RaffleTile logic
    readonly property color color: Theme.colorOr(logic.prize.color, Theme.accent)

    Layout.fillWidth: true
    visible: logic.active
    text: logic.prize.skinName
    onClicked: logic.ShowPreview()

    background: Card {
        border.color: Qt.alpha(root.color, 0.5)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surface, Qt.alpha(root.color, 0.28)) }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
}
