#pragma once

#include "core/records/UserNode.h"
#include "shell/navigation/PopupController.h"

/// A question from the operator, which the user answers in another app.
class QuestionPopup : public PopupController, public Singleton<QuestionPopup> {
    VIEW_MODEL
    PROPERTY(QString, question, m_Question)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(bool, offersMessenger, m_Messenger)
    /// Otherwise it offers a plain mail link.
    PROPERTY(bool, offersGmail, m_Gmail)

public:
    static void Setup(const QString& questionId, const UserNode::Data::Question& question);

    /// "messenger", "gmail" or "mailto".
    Q_INVOKABLE void AnswerButton(const QString& option);

private:
    QString AnswerLink(const QString& option) const;

    QString m_LatestQuestionId;
    QString m_ResponsePattern;
};
