import QtQuick
import Morvint.Sandbox

Item {
    id: root

    required property SandboxNotifications logic

    function showBanner() {
        if (root.logic.bannerUp && banner.status === Loader.Null)
            banner.setSource("NotificationBanner.qml", {logic: root.logic});
    }

    // Made when the first banner comes down, and kept from then on: most runs never see one.
    Loader { id: banner; width: root.width }
    Connections {
        target: root.logic
        function onBannerUpChanged() { root.showBanner(); }
    }
    Component.onCompleted: showBanner()
}
