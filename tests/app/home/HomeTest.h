/*
 * Supplies the fixture for tests of the home screen, links and messages. The Check helpers only
 * build conditions, which a test hands to WaitUntil for repeated evaluation while the app runs.
 * OpenLink enters as the phone would with an invite link, and Leave writes into the user's record
 * as the operator, so the app learns of it from outside.
 */
#pragma once

#include "sandbox/links/SandboxLinks.h"
#include "shell/home/HomeTab.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "tests/app/support/AppTest.h"

inline json::value Json(std::string_view text) {
    return ParseJson(text).value();
}

class HomeTest : public AppTest {
protected:
    using Check = std::function<bool()>;

    static Check TabIs(const char* name) {
        // The lambda keeps the pointer, not the text, so the name must outlive the wait, as a
        // string literal does.
        return [name] { return TabSwitch::IsOpened(name); };
    }
    static Check PopupIs(const char* name) {
        return [name] { return PopupSwitch::GetOpenedName() == name; };
    }
    static Check ToastIs(TTag text) {
        return [text] { return Toast() == Translator::Translate(text); };
    }
    Check DeviceOpened(const char* start) {
        return [this, start] { return !device.openedUrls.isEmpty() && device.openedUrls.last().startsWith(start); };
    }

    static HomeTile& Tile(int index) { return *HomeTab::Get().mainTiles()->tiles()->Items().at(index); }
    void OpenLink(const QString& query) { Find<SandboxLinks>().Open("https://invite.example/?" + query); }
    void Leave(const std::string& path, std::string_view value) {
        World().OperatorWrite("Users/" + Uid() + "/data/" + path, Json(value));
    }
    /// Starts the app anew, signed in as before.
    void Restart() {
        Launch();
        WaitForMainScene();
    }
};
