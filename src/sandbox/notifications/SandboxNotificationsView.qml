import QtQuick
import Morvint.Ui
import Morvint.Sandbox

Item {
    id: root

    required property SandboxNotifications logic

    // Made when the first banner comes down: most runs never see one.
    KeptLoader {
        width: root.width
        wanted: root.logic.bannerUp
        file: Qt.resolvedUrl("NotificationBanner.qml")
        properties: ({logic: root.logic})
    }
}
