import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store

ColumnLayout {
    id: root

    required property MarketSettings logic

    function stopTyping() {
        search.focus = false;
    }

    spacing: Theme.smallGap

    TextField {
        id: search
        objectName: "SearchField"
        implicitHeight: 80
        rightPadding: 80
        iconName: "search"
        text: root.logic.searchText
        placeholderText: Texts.MARKET_SEARCH_PLACEHOLDER
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextEdited: root.logic.SearchOnEdit(text)
        onActiveFocusChanged: root.logic.SetTyping(activeFocus)
        onAccepted: root.stopTyping()

        IconButton {
            objectName: "ClearButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.tinyGap }
            visible: search.length > 0
            size: 64
            color: "transparent"
            iconName: "close"
            iconColor: Theme.muted
            text: Texts.MARKET_FILTERS_RESET
            onClicked: root.logic.SearchOnEdit("")
        }
    }
    RowLayout {
        spacing: Theme.smallGap

        Button {
            objectName: "SortButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            small: true
            kind: Button.Secondary
            iconName: root.logic.sortIcon
            text: root.logic.sortText
            onPressed: root.stopTyping()
            onClicked: root.logic.ToggleSort()
        }
        Button {
            objectName: "FiltersButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            small: true
            kind: root.logic.filtersOn ? Button.Primary : Button.Secondary
            iconName: "filter"
            text: root.logic.filtersText
            onPressed: root.stopTyping()
            onClicked: root.logic.FiltersButton()
        }
    }
}
