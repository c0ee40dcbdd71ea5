import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

Panel {
    id: root

    required property RobuxShop logic

    objectName: "RobuxShop"
    visible: logic.active
    spacing: Theme.gap
    border.color: Qt.alpha(Theme.success, logic.locked ? 0.1 : 0.3)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.raised, Qt.alpha(Theme.success, root.logic.locked ? 0 : 0.14)) }
        GradientStop { position: 1; color: Theme.surface }
    }

    RowLayout {
        spacing: Theme.gap

        RobuxHeap { url: root.logic.imageURL; locked: root.logic.locked }
        ColumnLayout {
            spacing: Theme.tinyGap

            Heading { markup: Texts.ROBUX_BUY_ROBUXS; size: Theme.titleSize; fit: true }
            Paragraph { markup: root.logic.locked ? Texts.OPTION_NOT_AVAILABLE : root.logic.rateText; centered: false }
        }
    }
    Stepper {
        enabled: !root.logic.locked
        onPressed: control => root.logic.ModifyTickets(control)
        onReleased: root.logic.ModifyTicketsAutoStop()

        FieldFrame {
            Layout.fillWidth: true
            implicitHeight: 88
            focused: false

            RichLabel {
                anchors { fill: parent; margins: Theme.tinyGap }
                markup: root.logic.amountText
                size: Theme.titleSize
                bold: true
                centered: true
                fit: true
            }
        }
    }
    Button {
        objectName: "BuyButton"
        enabled: !root.logic.locked
        kind: Button.Success
        text: Texts.BUY + "  ·  " + root.logic.costText
        contentItem.opacity: root.logic.costOpacity
        onClicked: root.logic.Purchase()
    }
}
