import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

Item {
    id: root

    required property Cases logic
    readonly property bool hasCases: logic.tiles.tiles.count > 0
    // From 1 while a case is chosen to 0 once the stage has taken the whole screen for an opening.
    readonly property real framed: logic.preparing ? logic.prepareOpacity : 0

    ListNotice {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        visible: !root.hasCases
        text: Texts.OPTION_NOT_AVAILABLE
    }

    CaseStage {
        id: stage
        anchors {
            fill: parent
            margins: Theme.smallGap + Theme.smallGap * root.framed
            topMargin: Theme.tinyGap
            bottomMargin: Theme.smallGap + (shelf.height + Theme.smallGap) * root.framed
        }
        visible: root.hasCases
        logic: root.logic
        framed: root.framed
    }

    Item {
        anchors.fill: parent
        visible: root.hasCases && root.logic.preparing
        opacity: root.framed

        RowLayout {
            x: stage.x + Theme.margin
            y: stage.y + Theme.gap
            width: stage.width - Theme.margin - Theme.gap

            PlainLabel {
                Layout.fillWidth: true
                text: root.logic.caseName
                size: Theme.titleSize
                bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodySize
            }
            IconButton {
                objectName: "PreviewButton"
                iconName: "eye"
                color: Qt.alpha("black", 0.3)
                text: Texts.CASE_PREVIEW_HINT
                onClicked: root.logic.Preview()
            }
        }

        Badge {
            objectName: "FreeTimer"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: openButton.top; bottomMargin: Theme.smallGap }
            visible: text !== ""
            text: root.logic.timerText
            iconName: "clock"
            color: Qt.alpha("black", 0.4)
        }
        LoadingButton {
            id: openButton
            objectName: "OpenButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height - height - Theme.margin
            width: 480
            visible: loader.active
            opacity: root.logic.openButtonAlpha
            loader: root.logic.openButton
            kind: root.logic.free ? Button.Success : Button.Primary
            iconName: root.logic.free ? "video" : "key"
            text: root.logic.openButtonText
            Accessible.description: Texts.OPEN
            onClicked: root.logic.Open()
        }

        CaseShelf {
            id: shelf
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.smallGap }
            opacity: 1 - grid.opacity
            logic: root.logic
        }
        CaseGrid { id: grid; anchors.fill: parent; logic: root.logic }
    }

    RichLabel {
        anchors { left: stage.left; right: stage.right; bottom: roll.top; margins: Theme.largeGap }
        visible: root.logic.rolling
        markup: root.logic.rollText
        size: Theme.titleSize
        bold: true
        centered: true
    }
    RollView {
        id: roll
        objectName: "Roll"
        y: root.height * 0.19
        width: root.width
        visible: root.logic.rolling
        logic: root.logic.roll
    }
    CaseResultView {
        objectName: "CaseResult"
        anchors.fill: stage
        visible: logic.active
        logic: root.logic.result
        onMultiply: root.logic.Multiply()
        onProceed: root.logic.ContinueButton(true)
    }
}
