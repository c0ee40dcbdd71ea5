import QtQuick
import Morvint.Ui
import Morvint.Store

// The label of a featured item, readable on any colour that remote config gives it.
Badge {
    required property MarketItemFace face

    visible: text !== ""
    text: face.featuredText
    color: face.featuredColor || Theme.accent
    textColor: 0.3 * color.r + 0.6 * color.g + 0.1 * color.b > 0.6 ? Theme.darkText : Theme.text
}
