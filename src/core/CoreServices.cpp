/*
 * Logs the variant, fixes the locale, then adds the core's services one by one as its own
 * components.
 */
#include "core/CoreServices.h"

#include <QLocale>

#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/AppleSignIn.h"
#include "core/session/SessionManager.h"
#include "core/session/SteamSignIn.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "core/util/OfflineWatch.h"
#include "core/util/Scenes.h"
#include "core/web/Web.h"
#include "platform/backend/Backend.h"

CoreServices::CoreServices() {
    qInfo().noquote() << "[Utils] App running in" << Utils::GetAppVariantName() << "variant.";
    // Number and date formatting that relies on the default locale then gives the same text
    // whatever the system's language.
    QLocale::setDefault(QLocale("en-US"));

    // A new service goes below the ones its constructor uses, and above those that use it.
    Add<DelayedTasks>();
    Add<ServerClock>();
    Add<Backend>(Utils::GetPackageId());
    Add<Translator>();
    Add<Web>();
    Add<RemoteConfig>();
    Add<Analytics>();
    Add<Database>();
    Add<Functions>();
    Add<ServerConfig>();
    Add<OfflineWatch>();
    Add<AppleSignIn>();
    Add<SteamSignIn>();
    Add<SessionManager>();
}
