import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

// The view of a popup. Its children form a column; the sheet takes their height, and scrolls them when they are too
// tall. A `tall` sheet takes all the height there is and does not scroll: give it a list that fills it.
// What is in `footer` stays in sight at the bottom.
Item {
    id: root

    required property PopupController popup
    property string title
    property bool tall: false
    default property alias content: column.data
    property alias footer: footer.data
    property alias spacing: column.spacing

    // Room above the sheet, which grows while a toast is up so that the title and the close button stay in sight.
    readonly property real topGap: ToastArea.below(90)

    enabled: popup.interactable

    Rectangle {
        anchors { fill: parent; topMargin: -SafeArea.top; bottomMargin: -SafeArea.bottom }
        color: Theme.scrim
        opacity: root.popup.alpha

        InputShield {}
    }

    Item {
        id: panel

        readonly property real wantedHeight: header.height + column.implicitHeight + 2 * Theme.tinyGap + footer.height + footer.gap + Theme.margin

        width: root.width
        height: root.tall ? root.height - root.topGap : Math.min(wantedHeight, root.height - root.topGap)
        y: root.height - height + root.popup.slide
        opacity: Math.min(1, 2 * root.popup.alpha)
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Rectangle {
            width: panel.width
            height: panel.height + 300 // reaches the screen's edge when dragged up
            radius: Theme.largeRadius
            color: Theme.surface

            InputShield {
                property real pressY
                property real lastY
                property bool dragging

                function screenY(mouse): real {
                    return mapToItem(root, mouse.x, mouse.y).y;
                }

                onPressed: mouse => {
                    pressY = lastY = screenY(mouse);
                    dragging = false;
                }
                onPositionChanged: mouse => {
                    const y = screenY(mouse);
                    dragging = root.popup.closable && (dragging || Math.abs(y - pressY) > Theme.smallGap);
                    if (dragging && y !== lastY)
                        root.popup.PointerDrag(lastY - y);
                    lastY = y;
                }
                onReleased: root.popup.PointerEndDrag((pressY - lastY) / root.height)
                onCanceled: root.popup.PointerEndDrag(0)
            }
        }

        Item {
            id: header
            objectName: "SheetHeader"
            width: panel.width
            height: root.title ? Math.max(124, titleLabel.implicitHeight + 60) : 56

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.popup.closable
                y: 14
                width: 72
                height: 8
                radius: 4
                color: Theme.outline
            }
            RichLabel {
                id: titleLabel
                anchors { left: parent.left; right: parent.right; margins: 112; verticalCenter: parent.verticalCenter; verticalCenterOffset: 6 }
                markup: root.title
                size: 36
                bold: true
                centered: true
            }
        }

        Flickable {
            id: body
            anchors { top: header.bottom; bottom: footer.top; bottomMargin: footer.gap }
            width: panel.width
            contentHeight: column.height + 2 * Theme.tinyGap
            interactive: contentHeight > height + 1
            clip: interactive
            onVisibleChanged: contentY = 0

            ColumnLayout {
                id: column
                x: Theme.margin
                y: Theme.tinyGap
                width: panel.width - 2 * Theme.margin
                height: root.tall ? body.height - 2 * Theme.tinyGap : implicitHeight
                spacing: Theme.gap
            }
        }

        ColumnLayout {
            id: footer

            readonly property int gap: implicitHeight > 0 ? Theme.smallGap : 0

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.smallGap
        }

        IconButton {
            objectName: "ExitButton"
            anchors { top: parent.top; right: parent.right; topMargin: 32; rightMargin: Theme.margin }
            visible: root.popup.closable
            iconName: "close"
            iconColor: Theme.muted
            text: Texts.CLOSE
            onClicked: root.popup.ExitButton()
        }
    }
}
