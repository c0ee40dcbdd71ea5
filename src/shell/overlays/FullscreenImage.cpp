/*
 * Shows a picture; an auto-hide time of -1 leaves it up until dismissed.
 */
#include "shell/overlays/FullscreenImage.h"

#include "core/util/DelayedTasks.h"

void FullscreenImage::Show(const QString& url, float autoHideTime) {
    Get().m_Image = url;
    Get().Present();
    if (autoHideTime > -1) Utils::DelayedTask(autoHideTime, {instance, &Hide});
}
