import QtQuick
import Morvint.Ui
import Morvint.Store

// Makes `item` throb when the price of `face` changes.
Connections {
    id: root

    required property MarketItemFace face
    required property Item item
    readonly property SequentialAnimation pulse: SequentialAnimation {
        loops: 2

        NumberAnimation { target: root.item; property: "scale"; to: 1.12; duration: Theme.quick }
        NumberAnimation { target: root.item; property: "scale"; to: 1; duration: Theme.fade }
    }

    target: face

    function onPriceUpdated() {
        pulse.restart();
    }
}
