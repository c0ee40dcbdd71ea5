import QtQuick
import Morvint.Ui
import Morvint.Shell
import Morvint.App

Window {
    id: root

    required property App app
    readonly property int startHeight: Math.min(900, Screen.desktopAvailableHeight - 60)

    width: startHeight / 2
    height: startHeight
    minimumWidth: 270
    minimumHeight: 480
    title: Edition.name
    color: Theme.ground

    SafeAreaFixerView {
        logic: root.app.safeArea

        ComponentStackView { anchors.fill: parent; logic: root.app }
    }
    Shortcut {
        sequences: ["Esc", "Back"]
        autoRepeat: false
        onActivated: root.app.BackKey()
    }
}
