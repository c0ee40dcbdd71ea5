#include "shell/messages/MessagePollers.h"

#include "core/session/SessionManager.h"
#include "platform/runtime/SceneManager.h"
#include "shell/messages/InformationPopup.h"
#include "shell/messages/QuestionPopup.h"
#include "shell/messages/RetentionBonusInfoPopup.h"
#include "shell/navigation/PopupSwitch.h"

namespace {

constexpr double kQuietSeconds = 2;

template <class Popup>
bool MayOpen() {
    return Popup::instance && !Popup::instance->IsActive() && SceneManager::Get().SecondsSinceLoad() >= kQuietSeconds &&
           PopupSwitch::IsInterfaceFree();
}

template <class Popup, class Entry>
void ShowFirst(const OrderedMap<Entry>& entries) {
    if (!entries.empty() && MayOpen<Popup>()) Popup::Setup(entries.front().first, entries.front().second);
}

}  // namespace

void Informations::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data) return;
    ShowFirst<InformationPopup>(data->informations);
    if (data->retentionReward && MayOpen<RetentionBonusInfoPopup>())
        RetentionBonusInfoPopup::Setup(*data->retentionReward);
}

void Questions::Update() {
    if (const UserNode::Data* data = SessionManager::GetData()) ShowFirst<QuestionPopup>(data->questions);
}
