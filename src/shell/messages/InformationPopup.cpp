#include "shell/messages/InformationPopup.h"

#include "core/text/Translator.h"
#include "shell/overlays/ServerCall.h"

void InformationPopup::Setup(const QString& informationId, const UserNode::Data::Information& information) {
    if (!instance) return;
    instance->m_LatestInformationId = informationId;
    instance->m_AlignCenter = information.alignCenter;
    instance->m_Information = Translator::Translate(information.information);
    instance->m_Image = information.imageURL;
    instance->Open();
}

void InformationPopup::ConfirmButton() {
    ServerCall{.function = "confirmUserInformation",
               .arguments = JsonObject({{"information_id", m_LatestInformationId}}),
               .onSuccess = {this, [this](const json::object&) { Close(); }}}
        .Send();
}
