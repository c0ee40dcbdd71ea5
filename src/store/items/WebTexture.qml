import QtQuick
import QtQuick3D
import Morvint.Shell

// A texture from the web loader, so that it shares the loader's caches.
Texture {
    id: root

    required property string url
    property int size: 512

    // Inside a plain item: Quick 3D would ask a painted one for its texture before there is any.
    sourceItem: Item {
        width: root.size
        height: picture.aspect > 0 ? root.size / picture.aspect : root.size

        ImageLoader { id: picture; anchors.fill: parent; url: root.url; crop: true }
    }
}
