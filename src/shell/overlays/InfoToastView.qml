import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Morvint.Ui
import Morvint.Shell

Item {
    id: root

    required property InfoToast logic

    Binding { target: ToastArea; property: "bottom"; value: Math.max(0, toast.y + toast.height) }

    T.Control {
        id: toast
        objectName: "ToastCard"
        x: Theme.gap
        y: -height
        width: root.width - 2 * Theme.gap
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: Theme.gap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.logic.description

        background: Card { color: Theme.raised; border.color: Theme.accent }
        contentItem: RowLayout {
            spacing: Theme.gap

            Icon { name: "info"; size: 48; color: Theme.accentLight }
            ColumnLayout {
                spacing: 2

                RichLabel { Layout.fillWidth: true; markup: root.logic.title; size: Theme.captionSize; color: Theme.accentLight; bold: true }
                RichLabel { Layout.fillWidth: true; markup: root.logic.description }
            }
        }

        states: State {
            when: root.logic.isVisible
            PropertyChanges { toast.y: Theme.gap }
        }
        transitions: Transition {
            NumberAnimation { property: "y"; duration: Theme.fade; easing.type: Easing.OutCubic }
        }
    }
}
