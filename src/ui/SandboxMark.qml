import Morvint.Ui

// Marks a screen that stands in for an outside service.
Badge {
    text: "Sandbox"
    iconName: "bug"
    color: Theme.gold
    textColor: Theme.darkText
}
