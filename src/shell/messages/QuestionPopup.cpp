#include "shell/messages/QuestionPopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/web/Urls.h"
#include "platform/Settings.h"
#include "platform/backend/Http.h"
#include "platform/device/Device.h"
#include "shell/device/Pages.h"
#include "shell/overlays/ServerCall.h"

void QuestionPopup::Setup(const QString& questionId, const UserNode::Data::Question& question) {
    if (!instance) return;
    instance->m_LatestQuestionId = questionId;
    instance->m_ResponsePattern = Utils::ProcessURL(question.responsePattern);
    instance->m_Question = Translator::Translate(question.question);
    instance->m_Image = question.imageURL;
    instance->m_Messenger = question.useMessenger && Utils::IsAppInstalled("com.facebook.orca");
    instance->m_Gmail = Utils::IsAppInstalled("com.google.android.gm");
    instance->Open();
}

void QuestionPopup::AnswerButton(const QString& option) {
    const auto answered = [this, link = AnswerLink(option)](const json::object&) {
        Close();
        Device::Get().OpenUrl(link);
    };
    ServerCall{.function = "answerUserQuestion",
               .arguments = JsonObject({{"question_id", m_LatestQuestionId}}),
               .onSuccess = {this, answered}}
        .Send();
}

QString QuestionPopup::AnswerLink(const QString& option) const {
    const QString uid = SessionManager::GetUserID();
    if (option == "messenger") return Settings::Get().messengerPage + "?ref=" + uid;
    return "mailto:" + Utils::GetSupportEmail() + "?subject=" + UrlEncoded("Question to " + uid) +
           "&body=" + UrlEncoded(m_ResponsePattern);
}
