import QtQuick
import QtQuick3D
import Morvint.Store

View3D {
    id: root

    required property Case3D logic

    // The opening: the case rattles, leaps as the lid flies open, and lands.
    readonly property real rattle: logic.opening < 0.3 ? logic.opening / 0.3 : 0
    readonly property real released: Math.max(0, logic.opening - 0.3) / 0.7
    readonly property real lid: 1 - Math.exp(-7 * released) * Math.cos(11 * released)
    readonly property real leap: Math.sin(Math.PI * Math.min(1, released * 3))
    readonly property real calm: 1 - Math.min(1, logic.opening * 4)
    property real phase

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 7000; loops: Animation.Infinite; running: root.visible }

    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent; antialiasingMode: SceneEnvironment.MSAA }

    PerspectiveCamera { position: Qt.vector3d(0, 480, 1000); eulerRotation.x: -20; fieldOfView: 30; clipNear: 400; clipFar: 2000 }
    StudioLights { key: root.logic.keyLight * 0.52; fill: root.logic.fillLight * 0.55 }

    WebTexture { id: baseTexture; url: root.logic.mainTex; size: 768 }
    PrincipledMaterial {
        id: surface
        baseColorMap: baseTexture
        normalMap: WebTexture { url: root.logic.bumpMap }
        metalnessMap: WebTexture { url: root.logic.metallicGlossMap; size: 64 }
        metalness: 1
        roughness: 1 - 0.85 * root.logic.glossMapScale
    }
    PrincipledMaterial { id: glowing; baseColorMap: baseTexture; lighting: PrincipledMaterial.NoLighting }

    Node {
        y: 7 * Math.sin(2 * root.phase) * root.calm + 36 * root.leap
        eulerRotation.y: (-20 + 13 * Math.sin(root.phase)) * (0.3 + 0.7 * root.calm)
        eulerRotation.z: 4.5 * root.rattle * Math.sin(root.rattle * 34)
        scale: Qt.vector3d(1 + 0.06 * root.rattle, 1 - 0.1 * root.rattle + 0.06 * root.leap, 1)

        Model { source: "qrc:/models/case-body.mesh"; materials: [surface, glowing] }
        Model {
            source: "qrc:/models/" + root.logic.model + ".mesh"
            materials: [surface, glowing]
            position: Qt.vector3d(0, 128, -85)
            eulerRotation.x: -104 * root.lid - 3 * root.rattle * Math.abs(Math.sin(root.rattle * 20))
        }
        PointLight {
            position: Qt.vector3d(0, 190, 30)
            color: root.logic.insideLight
            brightness: 14 * Math.min(1, root.released * 5)
        }
    }
}
