#include "shell/home/HomeTab.h"

#include "core/session/SessionManager.h"
#include "core/text/Translator.h"

void HomeTab::Refresh() {
    if (!instance) return;
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    instance->m_AvatarImage = user ? user->photoURL : QString();
    instance->m_NameText = user ? user->displayName : Translator::Translate(TTag::GUEST);
}
