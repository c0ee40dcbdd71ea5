import QtQuick
import Morvint.Ui

// Shows a component by its view, which is loaded when the component is first shown.
Loader {
    id: root

    required property var logic
    readonly property bool shown: logic ? logic.shown : false
    property var loadedLogic: null

    function refresh() {
        const wanted = logic && (logic.shown || logic === loadedLogic) ? logic : null;
        if (wanted === loadedLogic)
            return;
        loadedLogic = wanted;
        setSource(ViewKit.ViewOf(wanted), {logic: wanted});
    }

    objectName: logic ? logic.objectName : ""
    visible: logic ? logic.active : false
    onLogicChanged: refresh()
    onShownChanged: refresh()
    Component.onCompleted: refresh()
}
