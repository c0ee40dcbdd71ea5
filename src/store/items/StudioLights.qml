import QtQuick3D

// A warm key light, a cool fill from the other side, and a rim from behind.
Node {
    id: root

    required property real key
    required property real fill

    DirectionalLight { eulerRotation: Qt.vector3d(-26, -30, 0); color: "#FFF4E4"; brightness: root.key; ambientColor: "#55566C" }
    DirectionalLight { eulerRotation: Qt.vector3d(-6, 50, 0); color: "#C4D2FF"; brightness: root.fill }
    DirectionalLight { eulerRotation: Qt.vector3d(-42, 165, 0); brightness: root.fill }
}
