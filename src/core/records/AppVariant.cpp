/*
 * Gives each edition its package id and its own database nodes.
 */
#include "core/records/AppVariant.h"

QString PackageId(AppVariant variant) {
    return variant == AppVariant::Roblox ? QStringLiteral("com.nolvatech.quellar")
                                         : QStringLiteral("com.nolvatech.morvint");
}

QString EditionNodePath(QString path, AppVariant variant) {
    if (variant != AppVariant::Roblox) return path;
    for (const char* name : {"Raffles", "RaffleTickets", "LatestPayouts"}) {
        // "Raffles/5" becomes "RafflesRoblox/5"; a path that begins with none of these names comes
        // back as it was.
        if (const QLatin1String node(name); path.startsWith(node)) return path.replace(node, node + QString("Roblox"));
    }
    return path;
}
