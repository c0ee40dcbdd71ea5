#pragma once

#include <QString>

/// The edition: Morvint pays out skins, Quellar pays out Robux.
enum class AppVariant { CSGO = 0, Roblox = 1 };

QString PackageId(AppVariant variant);

/// The edition's form of a database path: each edition has raffles and a payouts feed of its own.
QString EditionNodePath(QString path, AppVariant variant);
