pragma Singleton
import QtQuick
import Morvint.Ui

// Every colour, size and duration, named by purpose. Lengths are units of a canvas 720 wide.
QtObject {
    readonly property color accent: Edition.accent
    readonly property color accentLight: Qt.lighter(accent, 1.25)
    readonly property color ground: "#0D1020"
    readonly property color surface: "#171B30"
    readonly property color raised: "#222845"
    readonly property color outline: "#303759"
    readonly property color scrim: "#C005060E"
    readonly property color text: "#F4F6FF"
    readonly property color muted: "#98A0C3"
    readonly property color darkText: "#1C1603"
    readonly property color gold: "#FFC83D"
    readonly property color success: "#52E240"
    readonly property color danger: "#FF5470"

    readonly property string fontFamily: "Inter"
    readonly property int captionSize: 22
    readonly property int bodySize: 27
    readonly property int headingSize: 32
    readonly property int titleSize: 42
    readonly property int heroSize: 64

    readonly property int tinyGap: 8
    readonly property int smallGap: 16
    readonly property int gap: 24
    readonly property int margin: 32
    readonly property int largeGap: 48

    readonly property int smallRadius: 16
    readonly property int radius: 28
    readonly property int largeRadius: 44
    readonly property int smallControl: 72
    readonly property int control: 96

    readonly property int quick: 120
    readonly property int fade: 220

    // For colours that come with data, which C++ has read: "#RRGGBB" or "#AARRGGBB", or empty when there was none.
    function colorOr(name: string, fallback: color): color {
        return /^#([0-9a-f]{6}|[0-9a-f]{8})$/i.test(name) ? name : fallback;
    }
}
