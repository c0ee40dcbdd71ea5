/*
 * Shows the address of a help article on trade problems and opens that article or the Steam help
 * page, with both addresses configurable remotely.
 */
#include "store/payouts/TradeProblemPopup.h"

#include "core/backend/RemoteConfig.h"
#include "platform/device/Device.h"
#include "shell/device/Pages.h"

namespace {

QString ArticleUrl() {
    return RemoteConfig::GetString("SteamTradeProblemArticleURL",
                                   "https://support.steampowered.com/kb_article.php?ref=1047-EDFM-2932");
}

}  // namespace

void TradeProblemPopup::Setup() {
    if (!instance) return;
    // Upper case is for display only. LinkButton fetches the address anew, because the case of a
    // path can matter.
    instance->m_ArticleLink = ArticleUrl().toUpper();
    instance->Open();
}

void TradeProblemPopup::LinkButton() {
    Utils::OpenPage(ArticleUrl());
}

void TradeProblemPopup::SteamHelpButton() {
    Device::Get().OpenUrl(RemoteConfig::GetString("SteamTradeProblemHelpURL",
                                                  "https://help.steampowered.com/en/wizard/HelpWhyCantITrade"));
}
