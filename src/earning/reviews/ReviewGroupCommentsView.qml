pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

ColumnLayout {
    id: root

    required property ReviewGroupComments logic

    signal pageSwitched

    // A caption above the present choice, with room for a sign at its left.
    component Choice: Pressable {
        id: choice

        required property string caption

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: 12
        leftPadding: 80

        background: Card { color: Theme.raised; radius: 22 }
        contentItem: ColumnLayout {
            spacing: 0

            Paragraph { markup: choice.caption; size: 20; centered: false; fit: true }
            Heading { markup: choice.text; size: 24; fit: true }
        }
    }
    component PageButton: IconButton {
        color: Theme.accent
        opacity: enabled ? 1 : 0
    }

    function switchPage(step: int) {
        logic.SwitchPage(step);
        pageSwitched();
    }

    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.smallGap

        Choice {
            objectName: "FilterButton"
            caption: Texts.REVIEWS_FILTER_BY
            text: root.logic.filterText
            onClicked: root.logic.ChangeLanguage()

            WebImage { x: 18; width: 48; height: parent.height; url: root.logic.filterFlag }
        }
        Choice {
            objectName: "SortButton"
            caption: Texts.REVIEWS_SORT_BY
            text: root.logic.sortText
            onClicked: root.logic.ToggleSort()

            Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: root.logic.byRelevance ? "like" : "clock"; color: Theme.accentLight }
        }
    }
    ListNotice {
        objectName: "CommentsNotice"
        visible: loading || root.logic.fetchFailed
        loading: root.logic.loading
        failed: true
        text: Texts.CONNECTION_ERROR_DESCRIPTION
        buttonText: Texts.RETRY
        onClicked: root.logic.Retry()
    }
    Repeater {
        model: root.logic.tiles

        ReviewCommentTileView { visible: !root.logic.loading }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: root.logic.pagination
        spacing: Theme.margin

        PageButton { objectName: "PreviousButton"; enabled: root.logic.hasPrevious; iconName: "back"; text: Texts.BACK; onClicked: root.switchPage(-1) }
        PlainLabel { text: root.logic.pageText; size: Theme.headingSize; bold: true }
        PageButton { objectName: "NextButton"; enabled: root.logic.hasNext; iconName: "forward"; text: root.logic.pageText; onClicked: root.switchPage(1) }
    }
}
