import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Morvint.Ui

// Two handles that move in whole steps. Set `low` and `high`; `moved` asks for new ones.
T.RangeSlider {
    id: root

    required property int low
    required property int high
    readonly property int knob: 60
    readonly property real travel: width - knob

    signal moved(low: real, high: real)

    component Knob: Rectangle {
        required property int size
        required property bool held

        y: (parent.height - size) / 2
        width: size
        height: size
        radius: size / 2
        scale: held ? 1.15 : 1
        color: Theme.text
        border { width: 8; color: Theme.accent }
    }

    // Both at once, since neither may pass the other.
    function follow() {
        setValues(low, high);
    }

    Layout.fillWidth: true
    implicitHeight: Theme.smallControl
    stepSize: 1
    snapMode: T.RangeSlider.SnapAlways
    onLowChanged: follow()
    onHighChanged: follow()
    Component.onCompleted: follow()

    first.onMoved: moved(first.value, second.value)
    second.onMoved: moved(first.value, second.value)
    first.handle: Knob { objectName: "LowHandle"; x: root.first.position * root.travel; size: root.knob; held: root.first.pressed }
    second.handle: Knob { objectName: "HighHandle"; x: root.second.position * root.travel; size: root.knob; held: root.second.pressed }

    background: Item {
        Rectangle { anchors.centerIn: parent; width: root.travel; height: 12; radius: 6; color: Theme.outline }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: root.knob / 2 + root.first.position * root.travel
            width: (root.second.position - root.first.position) * root.travel
            height: 12
            color: Theme.accent
        }
    }
}
