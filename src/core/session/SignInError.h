#pragma once

#include <QString>

/// Logs the warning, tells the user that signing in has failed, and ends the spinner.
void ShowSignInError(const QString& warning);
