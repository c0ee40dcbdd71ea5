pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

// The view of a StoryTutorialPopup. Its children are StoryPages.
Item {
    id: root

    required property StoryTutorialPopup story
    property string title
    default property alias pages: pageArea.data

    opacity: story.alpha
    enabled: story.interactable

    Backdrop {}
    InputShield {
        objectName: "StoryPages"
        onPressed: mouse => root.story.PointerDown(mouse.x >= width / 2)
        onReleased: mouse => root.story.PointerUp(mouse.x >= width / 2)
        onCanceled: root.story.PointerUp(false)
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.tinyGap

            Repeater {
                model: root.story.pages.length

                ProgressBar {
                    required property int index

                    implicitHeight: 8
                    color: Qt.alpha(Theme.text, 0.2)
                    fillColor: Theme.text
                    value: index < root.story.currentPage ? 1 : index === root.story.currentPage ? root.story.pageProgress : 0
                }
            }
        }
        RichLabel { Layout.fillWidth: true; markup: root.title; color: Theme.muted; bold: true }
        Item {
            id: pageArea

            readonly property string currentName: root.story.pages[root.story.currentPage] ?? ""

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Paragraph { markup: Texts.TAP_TO_CONTINUE; size: Theme.captionSize }
    }
}
