import QtQuick
import QtQuick.Particles
import Morvint.Ui

// Sparks that rise from the item's area while it is `running` and visible.
Item {
    id: root

    property bool running: true
    property color color: Theme.gold
    property real rate: 8
    property real speed: 40
    // Degrees to either side of straight up.
    property real spread: 20

    function burst(count: int) {
        emitter.burst(count);
    }

    visible: running

    ParticleSystem { id: sparks; running: root.visible }
    ImageParticle {
        system: sparks
        source: "qrc:/pictures/sparkle.svg"
        color: root.color
        rotationVariation: 45
        rotationVelocityVariation: 90
    }
    Emitter {
        id: emitter
        anchors.fill: parent
        system: sparks
        emitRate: root.rate
        maximumEmitted: 200
        lifeSpan: 1900
        lifeSpanVariation: 500
        size: 38
        sizeVariation: 16
        endSize: 8
        velocity: AngleDirection { angle: 270; angleVariation: root.spread; magnitude: root.speed; magnitudeVariation: root.speed * 0.6 }
    }
}
