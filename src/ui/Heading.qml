import QtQuick.Layouts
import Morvint.Ui

// The title of a section.
RichLabel {
    Layout.fillWidth: true
    size: Theme.headingSize
    bold: true
}
