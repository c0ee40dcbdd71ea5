import QtQuick

// Makes the view in `file` the first time it is wanted, with `properties`, and keeps it from then on: for what most runs
// never show. Give `file` through Qt.resolvedUrl, so that it names the file beside the view that uses it.
Loader {
    id: root

    required property bool wanted
    required property url file
    property var properties: ({})

    function make() {
        if (root.wanted && root.status === Loader.Null) root.setSource(root.file, root.properties);
    }

    onWantedChanged: make()
    Component.onCompleted: make()
}
