import QtQuick.Layouts
import Morvint.Ui

// Centred, quiet body text across a column.
RichLabel {
    Layout.fillWidth: true
    visible: markup !== ""
    centered: true
    color: Theme.muted
    lineHeight: 1.12
}
