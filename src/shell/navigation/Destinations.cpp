#include "shell/navigation/Destinations.h"

#include "shell/FeaturePort.h"
#include "shell/navigation/TabSwitch.h"

void Utils::OpenTab(const QString& tab, const QString& page, const QString& caseId) {
    FeaturePort& features = FeaturePort::Get();
    TabSwitch::StaticOpen(tab);
    if (page == "Market") features.ShowMarketPage();
    if (page == "Cases") features.ShowCasesPage();
    if (page == "Tasks") features.ShowTasksPage();
    if (page == "Reviews") features.ShowReviewsPage();
    if (caseId.isEmpty()) return;
    features.ShowCasesPage();
    features.SwitchCase(caseId);
}
