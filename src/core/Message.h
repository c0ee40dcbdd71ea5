#pragma once

#include <QString>

#include "platform/runtime/Callback.h"

/// What the message popup shows. Texts may hold our markup.
struct Message {
    /// Shown only when it has both a text and a callback.
    struct Button {
        QString text;
        Action callback;
        bool bgActive = true;  // filled, rather than a bare caption
        bool special = false;  // gold, rather than the accent colour
    };

    QString title;
    QString body;
    Action exitCallback;
    Button button1;
    Button button2;
    QString imageURL;
    /// With this the popup has a close button, and its buttons close it before they act.
    bool allowExit = true;
};
