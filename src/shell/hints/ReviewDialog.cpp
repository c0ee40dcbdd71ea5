/*
 * Fills the rating dialog from its config, presents it and reports through one callback how it was
 * closed. The rate button opens the store page and hides with true, while the copy button leaves
 * the dialog open.
 */
#include "shell/hints/ReviewDialog.h"

#include <QRandomGenerator>

#include "core/text/Translator.h"
#include "platform/device/Device.h"
#include "shell/device/Pages.h"
#include "shell/overlays/InfoToast.h"

void ReviewDialog::Show(const ReviewDialogConfig& cfg, Callback<bool> callback) {
    ReviewDialog& self = Get();
    if (self.IsActive()) return;
    const auto& codes = cfg.promoCodesList;
    self.m_Cfg = cfg;
    self.m_Text = Translator::Translate(cfg.text);
    // A list that is not empty wins over the single code: with 3 entries the draw gives index 0, 1
    // or 2.
    self.m_Code = codes.empty() ? cfg.promoCode
                                : Translator::Translate(codes[QRandomGenerator::global()->bounded(int(codes.size()))]);
    self.m_LatestCallback = std::move(callback);
    self.Present();
}

void ReviewDialog::RateButton() {
    if (!isVisible()) return;
    Utils::OpenMarketStorePage();
    Hide(true);
}

void ReviewDialog::CopyCode() {
    if (m_Code->isEmpty()) return;
    QString text = Translator::Translate(m_Cfg.copyPasteText);
    Device::Get().SetClipboard(text.isEmpty() ? *m_Code : text.replace("[CODE]", *m_Code));
    InfoToast::Inform(TTag::COPIED_TO_CLIPBOARD);
}

void ReviewDialog::Hide(bool success) {
    // The member is emptied before the call, so a callback stored during it is kept.
    Dismiss({this, [this, success] { std::exchange(m_LatestCallback, {})(success); }});
}
