import QtQuick
import Morvint.Ui

// Shows a component by its view, which is loaded when the component is first shown.
Loader {
    id: root

    required property var logic
    readonly property bool shown: logic ? logic.shown : false
    property var loadedLogic: null

    function refresh() {
        visible = logic ? logic.shown : false; // first, or a new view would hear of it before it has its logic
        const wanted = logic && (logic.shown || logic === loadedLogic) ? logic : null;
        if (wanted === loadedLogic)
            return;
        loadedLogic = wanted;
        setSource(ViewKit.ViewOf(wanted), {logic: wanted});
    }

    objectName: logic ? logic.objectName : ""
    onLogicChanged: refresh()
    onShownChanged: refresh()
    Component.onCompleted: refresh()
}
