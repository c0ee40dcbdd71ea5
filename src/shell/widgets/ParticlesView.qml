pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Shell

Item {
    id: root

    required property Particles logic
    required property Item coinsTarget
    required property Item ticketsTarget

    // Where the particles leave from: the mascot's paws.
    readonly property point origin: Qt.point(150, height * 0.62)

    function targetOf(type: int): point {
        if (type === Particles.HEARTS)
            return Qt.point(width / 2, 190);
        const item = type === Particles.COINS ? coinsTarget : ticketsTarget;
        return mapFromItem(item, item.width / 2, item.height / 2);
    }

    Picture {
        x: root.logic.isOn ? -50 : -size - 40
        y: root.origin.y - size * 0.6
        name: "mascot/excited"
        size: 260
        rotation: 14
        visible: x > -size - 40

        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }

    Repeater {
        model: root.logic.flying

        Picture {
            required property ParticlesToTarget logic
            readonly property point target: root.targetOf(logic.type)
            readonly property real eased: logic.progress * logic.progress * (2 - logic.progress)
            readonly property real swing: 80 + Math.random() * 220
            readonly property real arc: Math.sin(Math.PI * logic.progress)

            name: ["sprites/0", "CaseRewards/dayRaffle", "CaseRewards/weekRaffle", "CaseRewards/monthRaffle", "art/heart"][logic.type]
            size: logic.type === Particles.COINS ? 72 : 110
            x: root.origin.x + (target.x - root.origin.x) * eased + swing * arc - size / 2
            y: root.origin.y + (target.y - root.origin.y) * eased - size / 2
            scale: 0.6 + 0.6 * arc
            rotation: swing * logic.progress
        }
    }
}
