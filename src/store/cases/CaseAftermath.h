#pragma once

#include "store/cases/CaseResult.h"

/// Notes the raffle that the user now takes part in, or that the won item can be won no more.
void RememberWin(const CaseWin& win);

/// Asks whether the user wants to hear when that case is free again, and schedules the reminder.
void OfferCaseReminder(const CaseConfig& config);
