import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

Rectangle {
    id: root

    required property WebBrowser logic
    readonly property color textColor: Theme.colorOr(logic.textColor, Theme.text)
    readonly property var page: loader.item

    color: Theme.colorOr(logic.pageColor, "white")

    InputShield {}

    Rectangle {
        id: bar
        width: root.width
        height: root.logic.topBar ? 100 : 0
        visible: root.logic.topBar
        color: Theme.colorOr(root.logic.barColor, Theme.raised)

        RowLayout {
            anchors { fill: parent; rightMargin: Theme.smallGap }
            spacing: root.logic.titleMargin

            Pressable {
                objectName: "BrowserBackButton"
                Layout.fillHeight: true
                horizontalPadding: root.logic.backMargin
                text: root.logic.backText
                onClicked: root.logic.Close()

                contentItem: RowLayout {
                    Icon { name: "back"; size: 32; color: root.textColor }
                    PlainLabel { text: root.logic.backText; size: root.logic.backSize; color: root.textColor }
                }
            }
            PlainLabel {
                Layout.fillWidth: true
                text: root.logic.title
                size: root.logic.titleSize
                color: root.textColor
                bold: true
                centered: true
            }
            IconButton {
                visible: root.logic.historyButtons
                enabled: root.page?.canGoBack ?? false
                iconName: "back"
                color: "transparent"
                text: Texts.BACK
                onClicked: root.page.goBack()
            }
            IconButton {
                visible: root.logic.historyButtons
                enabled: root.page?.canGoForward ?? false
                iconName: "forward"
                color: "transparent"
                text: Texts.CONTINUE
                onClicked: root.page.goForward()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            visible: root.page?.loading ?? false
            width: root.width * (root.page?.loadProgress ?? 0) / 100
            height: 6
            color: Theme.colorOr(root.logic.loadingColor, Theme.accent)
        }
    }

    // By address and only while open: the engine stays out of the app's start, and each opening gets a new history.
    Loader {
        id: loader
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: root.logic.active
        Component.onCompleted: setSource("WebPage.qml", {logic: root.logic, backgroundColor: root.color})
    }
    Spinner { anchors.centerIn: loader; visible: root.logic.spinner && (root.page?.loading ?? false) }
}
