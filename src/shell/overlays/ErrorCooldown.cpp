/*
 * Remembers when an attempt last failed and refuses new ones until the cooldown has passed.
 */
#include "shell/overlays/ErrorCooldown.h"

#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/overlays/InfoToast.h"

void ErrorCooldown::Start() {
    m_ErrorTime = Utils::GetTimestamp();
}

bool ErrorCooldown::Refuses() const {
    const qint64 cooldown = RemoteConfig::GetLong("FunctionErrorCooldown", m_FallbackSeconds);
    const qint64 elapsed = Utils::GetTimestamp() - m_ErrorTime;
    // Zero means no failure yet. With a cooldown of 60, 45 seconds elapsed leaves 15.
    if (m_ErrorTime == 0 || elapsed >= cooldown) return false;
    InfoToast::Inform(Translator::Translate(TTag::FUNCTION_ERROR_COOLDOWN, cooldown - elapsed));
    return true;
}
