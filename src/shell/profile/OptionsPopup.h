#pragma once

#include "shell/navigation/PopupController.h"

/// The profile: who the user is, and what they have won.
class OptionsPopup : public PopupController, public Singleton<OptionsPopup> {
    VIEW_MODEL

public:
    /// A flow lock: while it is set the profile stays shut. It is released when the main scene unloads.
    static inline bool PopupLocked = false;

    ~OptionsPopup() override { PopupLocked = false; }

    bool IsLocked() const override { return PopupLocked; }
};
