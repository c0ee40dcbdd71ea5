import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

// A group's icon beside its facts.
RowLayout {
    id: root

    required property ReviewGroupFacts facts

    spacing: 20

    Rectangle {
        implicitWidth: 120
        implicitHeight: 120
        radius: Theme.radius
        color: Theme.raised

        Icon { anchors.centerIn: parent; visible: !picture.visible; name: "gamepad"; size: 60; color: Theme.muted }
        WebImage { id: picture; anchors.fill: parent; visible: url !== ""; radius: Theme.radius; crop: true; url: root.facts.icon }
    }
    ColumnLayout {
        spacing: 4

        PlainLabel { Layout.fillWidth: true; text: root.facts.title; size: 30; bold: true }
        RowLayout {
            spacing: 12

            RichLabel { markup: root.facts.reviews; size: Theme.captionSize; color: Theme.muted }
            Badge { visible: root.facts.hasNew; implicitHeight: 34; text: root.facts.newCountText; color: Theme.accent }
        }
        RowLayout {
            spacing: 12

            DifficultyProgressView { logic: root.facts.difficulty }
            Paragraph { markup: Texts.REVIEWS_AVG_DIFFICULTY; size: Theme.captionSize; centered: false; fit: true }
        }
    }
}
