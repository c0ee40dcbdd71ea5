#include "shell/messages/InitialInfoPopup.h"

#include "core/text/Translator.h"
#include "shell/home/HomeTile.h"

void InitialInfoPopup::Setup(const InitialInfo& initialInfo) {
    if (!instance || !initialInfo.active) return;
    InitialInfoPopup& self = *instance;
    self.m_Title = Translator::Translate(initialInfo.title);
    self.m_Body = Translator::Translate(initialInfo.body);
    self.m_ButtonText = Translator::Translate(initialInfo.buttonText);
    self.m_AlignCenter = initialInfo.alignCenter;
    self.m_Image = initialInfo.imageURL;
    self.m_ButtonObject = initialInfo.skippable || initialInfo.buttonAction;
    self.m_ButtonAction = initialInfo.buttonAction;
    self.SetClosable(initialInfo.skippable);
    self.Open();
}

void InitialInfoPopup::Button() {
    if (closable()) Close();
    if (m_ButtonAction) HomeTile::ButtonAction(*m_ButtonAction, nullptr, "InitialInfoPopup");
}
