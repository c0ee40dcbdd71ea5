pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

Item {
    id: root

    required property ReviewGroupDetails logic

    onVisibleChanged: {
        page.contentY = 0;
        if (visible)
            slideIn.restart();
    }

    ScrollColumn {
        id: page
        width: root.width
        height: root.height
        topPadding: 0
        spacing: Theme.smallGap

        NumberAnimation on x { id: slideIn; from: 160; to: 0; duration: Theme.fade; easing.type: Easing.OutCubic }

        RowLayout {
            spacing: Theme.smallGap

            Button { objectName: "BackButton"; text: Texts.BACK; iconName: "back"; kind: Button.Secondary; small: true; onClicked: root.logic.BackButton() }
            Heading { markup: root.logic.category; size: Theme.captionSize; color: Theme.muted; horizontalAlignment: Text.AlignRight; fit: true }
        }
        Panel {
            border.color: Qt.alpha(Theme.accent, 0.4)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(Theme.surface, Qt.alpha(Theme.accent, 0.22)) }
                GradientStop { position: 1; color: Theme.surface }
            }

            ReviewGroupHeader { facts: root.logic }
            Heading { visible: walls.visible; markup: Texts.REVIEWS_SEEN_IN_OFFERWALLS; size: Theme.captionSize; color: Theme.muted }
            RowLayout {
                id: walls
                visible: root.logic.offerwalls.count > 0
                spacing: Theme.smallGap

                Repeater {
                    model: root.logic.offerwalls

                    Button {
                        required property string provider
                        required property string label
                        required property bool available

                        objectName: provider
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        small: true
                        text: label
                        enabled: available
                        opacity: available ? 1 : 0.5
                        onClicked: root.logic.OpenOfferwall(provider)
                    }
                }
            }
        }
        ReviewGroupCommentsView {
            logic: root.logic.comments
            onPageSwitched: page.contentY = Math.min(page.contentY, y)
        }
        Paragraph { markup: Texts.REVIEWS_CHANGING_INFO; size: Theme.captionSize }
    }
    // Watches the finger without taking it from the page.
    Item {
        anchors.fill: parent

        PointHandler {
            property point last

            onPointChanged: if (active) last = point.position
            onActiveChanged: {
                if (active) {
                    last = point.position;
                    root.logic.PointerDown(last.x / root.width, last.y / root.width);
                } else {
                    root.logic.PointerUp(last.x / root.width, last.y / root.width);
                }
            }
        }
    }
}
