/*
 * Edits gender and age in the popup's own properties and writes them to the user's record in
 * Confirm alone. The record holds a birth year, which Setup turns into an age and Confirm turns
 * back. Closing ends the stepping of the age and runs the callback, whether the user confirmed or
 * skipped.
 */
#include "earning/tasks/PlaytimeProfilePopup.h"

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "core/util/Clock.h"

namespace {

constexpr int kYoungest = 13;
constexpr int kOldest = 99;

int ThisYear() {
    return Utils::GetDateTime().date().year();
}

}  // namespace

void PlaytimeProfilePopup::Setup(Action callback) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!instance || !user) return;
    instance->m_MaleOutline = user->gender == "male";
    instance->m_FemaleOutline = user->gender == "female";
    instance->m_AgeOutline = user->birthyear != 0;
    // A plain difference of years that ignores the birthday: 2000 gives 25 throughout 2025. A
    // birth year of 0 stands for none.
    instance->m_AgeInput = user->birthyear != 0 ? QString::number(qint64(ThisYear()) - user->birthyear) : QString();
    instance->m_LatestCallback = std::move(callback);
    instance->Open();
}

void PlaytimeProfilePopup::ChooseGender(bool female) {
    m_FemaleOutline = female;
    m_MaleOutline = !female;
}

void PlaytimeProfilePopup::ValidateAge() {
    if (m_AgeInput->isEmpty()) {
        m_AgeOutline = false;
    } else {
        // Text that is no number reads as 0, which SetAge raises to 13.
        SetAge(m_AgeInput->toInt());
    }
}

void PlaytimeProfilePopup::ModifyAge(const QString& control) {
    const qint64 step = control == "Plus" ? 1 : -1;
    // The field is read anew at each step. An empty one counts as 13, so Plus gives 14 and Minus
    // stays at 13.
    m_ModifyAgeAuto.Press(
        {this, [this, step] { SetAge((m_AgeInput->isEmpty() ? kYoungest : m_AgeInput->toInt()) + step); }});
}

void PlaytimeProfilePopup::SetAge(qint64 age) {
    m_AgeInput = QString::number(std::clamp<qint64>(age, kYoungest, kOldest));
    m_AgeOutline = true;
}

void PlaytimeProfilePopup::Confirm() {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!IsOpened() || !user) return;
    // AgeTyped stores the text as it comes, so it has to be brought into range before it is used.
    ValidateAge();

    if (m_MaleOutline || m_FemaleOutline) {
        Analytics::Report(m_AgeOutline ? "userProfilePopupAllSet" : "userProfilePopupGenderSet");
    } else if (m_AgeOutline) {
        Analytics::Report("userProfileAgeSet");
    }
    user->gender = m_FemaleOutline ? "female" : m_MaleOutline ? "male" : "";
    user->birthyear = m_AgeOutline ? ThisYear() - m_AgeInput->toInt() : 0;
    SessionManager::SaveUserNode();
    Close();
}

void PlaytimeProfilePopup::OnClosed() {
    ModifyAgeAutoStop();
    // Emptied before the call, so that a callback which sets up the popup again does not lose the
    // new one.
    std::exchange(m_LatestCallback, {})();
}
