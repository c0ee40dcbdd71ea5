import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Item {
    id: root

    required property TasksTab logic

    Item {
        id: header
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        height: root.logic.navigation ? pageSwitch.height : title.height

        Heading { id: title; width: parent.width; visible: !root.logic.navigation; markup: Texts.TASKS_TITLE; size: Theme.titleSize }
        Segments {
            id: pageSwitch
            width: parent.width
            visible: root.logic.navigation
            LayoutMirroring.enabled: root.logic.reviewsFirst
            LayoutMirroring.childrenInherit: true

            Chip {
                objectName: "TasksButton"
                text: Texts.TASKS
                selected: root.logic.tasks.active
                onClicked: root.logic.TasksButtonStatic()
            }
            Chip {
                objectName: "ReviewsButton"
                text: Texts.REVIEWS
                selected: root.logic.reviews.active
                onClicked: root.logic.ReviewsButtonStatic()
            }
        }
    }
    BonusBarView { x: header.x; y: header.height + 12; width: header.width; logic: root.logic.bonusBar }
    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: -root.logic.contentOffset }

        ViewLoader { anchors.fill: parent; logic: root.logic.tasks }
        ViewLoader { anchors.fill: parent; logic: root.logic.reviews }
    }
}
