#pragma once

#include "platform/runtime/Component.h"

/// Makes the server's client and every service of the core, in the order in which they need each other.
///
/// Before it: `FrameLoop`, `Settings`, `LocalSettings`, `Device` and `SceneManager` (whose folder tells the edition).
/// By the first frame, in which the services begin their work: `ShellPort`, `Audio`, `InAppBrowser`, the services of
/// platform/sdk and the sign-in scene.
class CoreServices : public Component {
public:
    CoreServices();
};
