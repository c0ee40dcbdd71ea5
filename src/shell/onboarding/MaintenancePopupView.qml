import Morvint.Ui
import Morvint.Core
import Morvint.Shell

PopupSheet {
    required property MaintenancePopup logic

    popup: logic
    title: Texts.MAINTENANCE_TITLE

    Hero { name: "mascot/working"; size: 380 }
    Paragraph { markup: Edition.robux ? Texts.MAINTENANCE_INFO_ROBLOX : Texts.MAINTENANCE_INFO; bottomPadding: Theme.largeGap }
}
