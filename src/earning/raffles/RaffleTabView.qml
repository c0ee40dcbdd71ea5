import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

ScrollColumn {
    id: root

    required property RaffleTab logic

    spacing: Theme.smallGap

    Heading { visible: !root.logic.noRaffles; markup: Texts.ACTIVE_RAFFLES; size: Theme.titleSize }
    Paragraph {
        Layout.topMargin: -Theme.tinyGap
        visible: !root.logic.noRaffles
        markup: Texts.RAFFLE_DESCRIPTION
        size: Theme.captionSize
        centered: false
    }

    RaffleTileView { objectName: "DayRaffle"; logic: root.logic.dailyRaffle }
    RaffleTileView { objectName: "WeekRaffle"; logic: root.logic.weeklyRaffle }
    RaffleTileView { objectName: "MonthRaffle"; logic: root.logic.monthlyRaffle }

    ListNotice {
        objectName: "NoRaffles"
        Layout.topMargin: 200
        Layout.bottomMargin: 160
        visible: root.logic.noRaffles
        loading: root.logic.loading
        picture: root.logic.loadFailed ? "art/offline" : "mascot/sleeping"
        text: root.logic.loadFailed ? Texts.CONNECTION_ERROR_DESCRIPTION : Texts.NO_ACTIVE_RAFFLES
        buttonText: root.logic.loadFailed ? Texts.RETRY : ""
        onClicked: root.logic.UpdateRaffles()
    }

    RowLayout {
        spacing: Theme.smallGap

        Button {
            objectName: "ProvablyFairButton"
            Layout.fillWidth: true
            text: Texts.PROVABLY_FAIR
            iconName: "shield"
            kind: Button.Secondary
            small: true
            onClicked: root.logic.ProvablyFairButton()
        }
        Button {
            objectName: "HistoryButton"
            Layout.fillWidth: true
            visible: root.logic.rafflesHistory
            text: Texts.RAFFLES_HISTORY
            iconName: "history"
            kind: Button.Secondary
            small: true
            onClicked: root.logic.RafflesHistoryButton()
        }
    }
}
