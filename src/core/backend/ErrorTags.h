#pragma once

#include <QString>

/// Tells the user why the server has refused a call.
void PresentErrorTag(const QString& tag);
