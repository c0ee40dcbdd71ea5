/*
 * Shared fixture of the earning tests, which sets remote config ahead of a sign-in and opens and
 * inspects offerwalls.
 */
#pragma once

#include "earning/tasks/Tasks.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"
#include "shell/navigation/PopupSwitch.h"
#include "tests/app/support/AppTest.h"

class EarningTest : public AppTest {
protected:
    // The value is parsed as JSON, so a string needs its own quotes inside the text, as in
    // "\"OFF\"".
    void SetRemote(const char* key, const char* jsonText) {
        serverOptions.remoteConfig[key] = ParseJson(jsonText).value();
    }
    void OpenWall(const QString& id) {
        Tasks::OpenOfferWallStatic(id, "Test");
        Advance(0.5);
    }
    static SandboxOfferwall& Wall() { return SandboxOfferwall::Get(); }
    /// The provider whose wall is up; empty without one.
    static QString ShownWall() { return Wall().IsActive() ? Wall().provider() : QString(); }
    static QString OpenedPopup() { return PopupSwitch::GetOpenedName(); }
};
