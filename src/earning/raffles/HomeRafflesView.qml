import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

ColumnLayout {
    id: root

    required property HomeRaffles logic

    spacing: Theme.smallGap

    Heading { markup: Texts.ACTIVE_RAFFLES }
    RowLayout {
        visible: !notice.visible
        spacing: Theme.smallGap

        HomeRaffleTile { objectName: "DayRaffle"; logic: root.logic.dayRaffleTile }
        HomeRaffleTile { objectName: "WeekRaffle"; logic: root.logic.weekRaffleTile }
        HomeRaffleTile { objectName: "MonthRaffle"; logic: root.logic.monthRaffleTile }
    }
    ListNotice {
        id: notice

        visible: root.logic.loading || root.logic.noRaffles
        loading: root.logic.loading
        picture: "mascot/sleeping"
        text: Texts.NO_ACTIVE_RAFFLES
    }
}
