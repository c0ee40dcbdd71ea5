#pragma once

#include "core/records/UserNode.h"
#include "shell/navigation/PopupController.h"

/// A note from the operator. It comes back until the user has confirmed it.
class InformationPopup : public PopupController, public Singleton<InformationPopup> {
    VIEW_MODEL
    PROPERTY(QString, information, m_Information)
    PROPERTY(bool, alignCenter, m_AlignCenter)
    PROPERTY(QString, imageURL, m_Image)

public:
    static void Setup(const QString& informationId, const UserNode::Data::Information& information);

    Q_INVOKABLE void ConfirmButton();

private:
    QString m_LatestInformationId;
};
