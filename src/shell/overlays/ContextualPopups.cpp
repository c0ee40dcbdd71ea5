/*
 * Stacks the shared overlays from bottom to top, so error popups cover the spinner and toasts
 * cover both.
 */
#include "shell/overlays/ContextualPopups.h"

#include "shell/hints/ReviewDialog.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/FullscreenImage.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"

ContextualPopups::ContextualPopups() {
    // The features' stack is already in place, pushed by its member initializer.
    Push<UIBlocker>();
    Push<FullscreenImage>();
    Push<InfiniteLoading>();
    Push<ReviewDialog>();
    Push<InfoPopup>();
    Push<ConnectionErrorPopup>();
    Push<InfoToast>();
}
