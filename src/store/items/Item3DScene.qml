pragma ComponentBehavior: Bound
import QtQuick3D
import Morvint.Store

View3D {
    id: root

    required property Item3D logic

    environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent; antialiasingMode: SceneEnvironment.MSAA }

    PerspectiveCamera { z: 1100; fieldOfView: 28; fieldOfViewOrientation: PerspectiveCamera.Horizontal; clipNear: 400; clipFar: 2000 }
    StudioLights { key: root.logic.keyLight * 0.65; fill: root.logic.fillLight * 0.4 }

    PrincipledMaterial { id: finish; baseColorMap: WebTexture { url: root.logic.mainTex; size: 720 } metalness: 0.2; roughness: 0.35 }
    PrincipledMaterial { id: darkSteel; baseColor: "#565E82"; metalness: 0.3; roughness: 0.45 }
    PrincipledMaterial { id: lightSteel; baseColor: "#A9B3D1"; metalness: 0.4; roughness: 0.3 }
    PrincipledMaterial { id: groove; baseColor: "#171A2C"; roughness: 0.8 }

    Node {
        rotation: root.logic.rotation

        Repeater3D {
            model: root.logic.models

            Model {
                required property string modelData

                source: "qrc:/models/weapons/" + modelData + ".mesh"
                materials: [finish, darkSteel, lightSteel, groove]
                eulerRotation.z: 12
            }
        }
    }
}
