/*
 * Shows one notice at a time. If the toast is still active, a new notice hides it, joins the
 * waiting list and calls Show again once the toast is inactive.
 */
#include "shell/overlays/InfoToast.h"

#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "shell/device/Vibration.h"

namespace {
const QString kAutoHideTask = "infoToastAutoHide";
}

void InfoToast::Show(const QString& title, const QString& description, float time) {
    InfoToast* toast = instance;
    if (toast->IsActive()) {
        const std::pair notice(title, description);
        // A toast on its way out no longer counts as up, so its text may be queued again.
        const bool isUp = toast->isVisible() && toast->title() == title && toast->description() == description;
        if (isUp || toast->m_Waiting.contains(notice)) return;
        Hide();
        toast->m_Waiting.append(notice);
        const auto showLater = [=] {
            // Must come before Show: if another notice has got in first, Show would find this one
            // still listed and drop it.
            toast->m_Waiting.removeOne(notice);
            Show(title, description, time);
        };
        Utils::DelayedTask([toast] { return !toast->IsActive(); }, {toast, showLater});
        return;
    }
    toast->m_Title = title;
    toast->m_Description = description;
    toast->Present();
    Utils::DelayedTask(time, {toast, &Hide}, kAutoHideTask);
    Vibration::VibratePeek();
}

void InfoToast::Inform(const QString& description, float time) {
    Show(Translator::Translate(TTag::INFORMATION), description, time);
}

void InfoToast::Inform(TTag description, float time) {
    Inform(Translator::Translate(description), time);
}

void InfoToast::Hide() {
    // Otherwise the old timer would cut the next toast short.
    Utils::CancelTask(kAutoHideTask);
    Get().Dismiss();
}
