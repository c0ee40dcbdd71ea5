import QtQuick
import Morvint.Ui

// A shimmering bar that stands in for a text until it is filled. Once the text is there it hides for good, even should
// the text go empty again, until something shows it anew.
Rectangle {
    id: root

    required property string text

    // Setting it ends the binding below, for good.
    function hideOnceFilled() {
        if (text !== "")
            visible = false;
    }

    visible: text === ""
    onTextChanged: hideOnceFilled()
    onVisibleChanged: hideOnceFilled()
    Component.onCompleted: hideOnceFilled()
    implicitWidth: 200
    implicitHeight: 28
    radius: Math.min(height / 2, Theme.smallRadius)
    color: Theme.outline

    SequentialAnimation on opacity {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 0.35; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
