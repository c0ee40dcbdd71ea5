import QtQuick
import Morvint.Ui
import Morvint.Core

// The field for where prizes go. It says when the user is done with it: by Enter, by its tick, or by leaving it,
// also when nothing was typed.
TextField {
    id: root

    property var typed: null
    readonly property bool unsaved: typed === text

    signal finished

    rightPadding: unsaved ? 92 : Theme.gap
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onTextEdited: typed = text
    onAccepted: focus = false
    onFocusChanged: {
        if (focus)
            return;
        typed = null;
        finished();
    }

    IconButton {
        objectName: "SaveButton"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        visible: root.unsaved
        size: 64
        iconName: "check"
        color: Theme.accent
        text: Texts.CONTINUE
        onClicked: root.focus = false
    }
}
