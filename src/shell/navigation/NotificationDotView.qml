import Morvint.Ui
import Morvint.Shell

Badge {
    required property NotificationDot logic

    visible: logic.lit
    text: logic.amount
    border.color: Theme.surface
    border.width: 3
}
