pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Store

PopupSheet {
    id: root

    required property MarketFiltersPopup logic

    component Section: Heading { size: Theme.bodySize; Layout.topMargin: Theme.tinyGap }
    component Choices: GridLayout { columns: 3; rowSpacing: 12; columnSpacing: 12 }
    component Choice: Chip {
        id: choice

        required property string name
        required property string caption
        required property bool isOn

        objectName: name
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: 12
        text: caption
        selected: isOn
        Accessible.role: Accessible.CheckBox
        onClicked: root.logic.ToggleButtonCallback(name)

        // A long caption takes two lines.
        contentItem: PlainLabel {
            text: choice.caption
            size: 23
            color: choice.isOn ? Theme.text : Theme.muted
            bold: true
            centered: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
        }
    }

    popup: logic
    title: Texts.MARKET_FILTERS_OFF
    spacing: Theme.smallGap

    RowLayout {
        Heading { markup: Texts.MARKET_FILTERS_PRICE_RANGE; size: Theme.bodySize }
        RichLabel { markup: root.logic.minPriceText + "  –  " + root.logic.maxPriceText; color: Theme.gold; bold: true }
    }
    PriceSlider {
        to: root.logic.sliderScope
        low: root.logic.lowHandle
        high: root.logic.highHandle
        Accessible.name: Texts.MARKET_FILTERS_PRICE_RANGE
        onMoved: (low, high) => root.logic.MoveHandles(low, high)
    }

    Section { markup: Texts.MARKET_FILTERS_SKIN_CONDITION }
    Choices { Repeater { model: root.logic.conditions; Choice {} } }
    Section { markup: Texts.MARKET_FILTERS_SKIN_RARITY }
    Choices { Repeater { model: root.logic.rarities; Choice {} } }

    Section { markup: Texts.MARKET_FILTERS_MORE }
    SettingsToggleButton {
        objectName: "TradeLock"
        iconName: "swap"
        text: Texts.MARKET_FILTERS_NO_TRADELOCK
        isOn: root.logic.noTradelock
        onClicked: root.logic.ToggleButtonCallback(objectName)
    }
    SettingsToggleButton {
        objectName: "StatTrak"
        iconName: "chart"
        text: Texts.MARKET_FILTERS_ONLY_STATTRAK
        isOn: root.logic.onlyStatTrak
        onClicked: root.logic.ToggleButtonCallback(objectName)
    }

    footer: RowLayout {
        spacing: Theme.smallGap

        Button {
            objectName: "ResetButton"
            Layout.preferredWidth: 1
            kind: Button.Secondary
            text: Texts.MARKET_FILTERS_RESET
            onClicked: root.logic.Reset()
        }
        Button { objectName: "ApplyButton"; Layout.preferredWidth: 1; text: Texts.MARKET_FILTERS_APPLY; onClicked: root.logic.Apply() }
    }
}
