pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store

ColumnLayout {
    id: root

    required property HomePayouts logic

    readonly property int tileWidth: 224

    spacing: Theme.tinyGap

    Heading { markup: Texts.LATEST_PAYOUTS }
    ListNotice {
        visible: root.logic.loading || root.logic.noPayouts
        loading: root.logic.loading
        text: Texts.NO_PAYOUTS
    }
    ListView {
        id: list

        objectName: "PayoutsList"
        Layout.fillWidth: true
        Layout.leftMargin: -Theme.margin
        Layout.rightMargin: -Theme.margin
        implicitHeight: 300
        leftMargin: Theme.margin - Theme.tinyGap
        rightMargin: leftMargin + (more.visible ? more.width : 0)
        visible: root.logic.tiles.count > 0
        orientation: ListView.Horizontal
        model: root.logic.tiles

        delegate: ItemFrameView { width: root.tileWidth; height: list.height }

        Item {
            id: more

            parent: list.contentItem
            visible: root.logic.moreShown
            x: list.originX + list.contentWidth
            width: root.tileWidth
            height: list.height

            Pressable {
                objectName: "MorePayoutsButton"
                anchors { fill: parent; margins: Theme.tinyGap }
                horizontalPadding: Theme.smallGap
                verticalPadding: 56
                text: Texts.MORE_PAYOUTS
                onClicked: root.logic.MorePayouts()
                background: Card { radius: 22 }
                contentItem: ColumnLayout {
                    Icon { Layout.alignment: Qt.AlignHCenter; name: "more"; size: 64; color: Theme.accentLight }
                    Heading { markup: Texts.MORE_PAYOUTS; size: 24; centered: true }
                }
            }
        }
    }
}
