import QtQuick
import Morvint.Ui

// The app's own texts, which may hold our markup. Set `markup`, never `text`. It wraps; with `fit` it stays on one
// line and shrinks to its width instead.
PlainLabel {
    required property string markup
    property bool fit: false
    readonly property bool tagged: markup.includes("<")

    text: tagged ? ViewKit.ToHtml(markup, size, color) : markup
    textFormat: !tagged ? Text.PlainText : markup.includes("<size") ? Text.RichText : Text.StyledText
    wrapMode: fit ? Text.NoWrap : Text.Wrap
    fontSizeMode: fit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size * 0.6
    elide: fit && !tagged ? Text.ElideRight : Text.ElideNone
    Accessible.name: markup.replace(/<[^>]*>/g, " ").trim()
}
