import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

// Says whether a raffle is the day's, the week's or the month's.
RichLabel {
    required property RafflePrize prize

    markup: prize.kind === "day" ? Texts.RAFFLE_DAY : prize.kind === "week" ? Texts.RAFFLE_WEEK : Texts.RAFFLE_MONTH
    size: Theme.captionSize
    color: Qt.lighter(Theme.colorOr(prize.color, Theme.accent), 1.25)
    bold: true
    fit: true
}
