#pragma once

#include <QString>

namespace Utils {

/// Opens a tab, then its `page` ("Market", "Cases", "Tasks" or "Reviews"), then selects the case. The later steps run
/// even when the tab may not open.
void OpenTab(const QString& tab, const QString& page, const QString& caseId);

}  // namespace Utils
