import QtQuick
import Morvint.Platform
import Morvint.Ui

Item {
    id: root

    required property SceneManager logic

    ViewLoader { anchors.fill: parent; logic: root.logic.scene }
}
