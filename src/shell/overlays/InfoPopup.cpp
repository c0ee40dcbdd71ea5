/*
 * Fills the popup from a message and runs the callback of the button tapped. A message is refused
 * even while the last one animates out.
 */
#include "shell/overlays/InfoPopup.h"

void InfoPopupButton::Setup(const Message::Button& button) {
    m_Text = button.text;
    m_BgActive = button.bgActive;
    m_Special = button.special;
    // A button needs both a text and a callback to appear.
    SetActive(!button.text.isEmpty() && button.callback);
}

bool InfoPopup::Show(Message message) {
    InfoPopup& popup = Get();
    if (popup.IsActive()) return false;
    popup.m_Title = message.title;
    popup.m_Body = message.body;
    popup.m_Image = message.imageURL;
    popup.m_AllowExit = message.allowExit;
    popup.m_Button1.Setup(message.button1);
    popup.m_Button2.Setup(message.button2);
    // Moved last, since the lines above still read it.
    popup.m_Message = std::move(message);
    popup.Present();
    return true;
}

void InfoPopup::StaticHide() {
    Get().Dismiss();
}

void InfoPopup::Hide(bool fromUI) {
    Dismiss(fromUI ? m_Message.exitCallback : Action());
}

void InfoPopup::Go(const Action& callback) {
    if (!isVisible()) return;
    // Without an exit the popup stays up after the callback.
    m_AllowExit ? Dismiss(callback) : callback();
}
