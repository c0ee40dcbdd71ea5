import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

Item {
    id: root

    required property Reviews logic

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.smallGap

        TextField {
            objectName: "SearchInput"
            visible: root.logic.searchShown
            iconName: "search"
            rightPadding: 84
            text: root.logic.searchInput
            placeholderText: Texts.REVIEWS_SEARCH_PLACEHOLDER
            onTextEdited: root.logic.OnSearchInputValueChanged(text)

            IconButton {
                objectName: "ClearSearchButton"
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                visible: root.logic.searchInput !== ""
                size: 64
                iconName: "close"
                iconColor: Theme.muted
                text: Texts.REVIEWS_SEARCH_CLEAR
                onClicked: root.logic.ClearSearchInput()
            }
        }
        ListNotice {
            objectName: "ListNotice"
            Layout.topMargin: Theme.largeGap
            visible: loading || root.logic.noGroups || root.logic.noResults
            loading: root.logic.loading
            picture: root.logic.noGroups ? "art/reviews" : "mascot/thinking"
            text: root.logic.noGroups ? Texts.REVIEWS_NO_OFFERS : root.logic.noResultsText
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.logic.tiles

            delegate: Pressable {
                id: tile

                required property ReviewsGroupTile logic

                objectName: "GroupTile"
                width: ListView.view.width
                height: logic.active ? implicitHeight : 0
                visible: logic.active
                padding: Theme.smallGap
                bottomPadding: 2 * Theme.smallGap
                bottomInset: Theme.smallGap
                text: logic.title
                onClicked: logic.Button()

                background: Card {}
                contentItem: RowLayout {
                    ReviewGroupHeader { facts: tile.logic }
                    Icon { name: "forward"; size: 30; color: Theme.muted }
                }
            }
        }
    }
}
