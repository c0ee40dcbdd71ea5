#pragma once

#include "core/Message.h"
#include "shell/overlays/Overlay.h"

/// One of the message popup's two buttons.
class InfoPopupButton : public Component {
    VIEW_MODEL
    PROPERTY(QString, text, m_Text)
    PROPERTY(bool, bgActive, m_BgActive)
    PROPERTY(bool, special, m_Special)

public:
    void Setup(const Message::Button& button);
};

/// A message with up to two buttons.
class InfoPopup : public Overlay, public Singleton<InfoPopup> {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, body, m_Body)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(bool, allowExit, m_AllowExit)
    CHILD(InfoPopupButton, button1, m_Button1)
    CHILD(InfoPopupButton, button2, m_Button2)

public:
    /// While another message is up this one is dropped whole, and the answer is false.
    static bool Show(Message message);
    /// Hides it without running a callback.
    static void StaticHide();

    Q_INVOKABLE void GoButton1() { Go(m_Message.button1.callback); }
    Q_INVOKABLE void GoButton2() { Go(m_Message.button2.callback); }
    Q_INVOKABLE void Hide(bool fromUI);

private:
    void Go(const Action& callback);

    Message m_Message;
};
