import QtQuick
import Morvint.Ui
import Morvint.Store

// Loads a 3D scene, and with it Qt Quick 3D, when the scene is first to be seen.
Item {
    id: root

    required property Render3D render
    // The scene's component, which the file gets as its `logic`.
    required property var scene
    required property url file
    readonly property bool wanted: render.shown && render.rendering && scene !== null && scene.shown

    function load() {
        if (!wanted || loader.status !== Loader.Null)
            return;
        if (GraphicsInfo.api !== GraphicsInfo.Software)
            loader.setSource(file, {logic: scene});
        if (loader.status !== Loader.Ready)
            render.ReportUnavailable();
    }

    onWantedChanged: Qt.callLater(load)
    Component.onCompleted: Qt.callLater(load)

    Loader { id: loader; objectName: "Scene3D"; anchors.fill: parent; visible: root.wanted && status === Loader.Ready }
    Spinner { anchors.centerIn: parent; visible: root.render.loading }
}
