#pragma once

#include <QSettings>

#include "platform/runtime/Singleton.h"

/// The few values that belong to the device rather than to the user. They last across starts.
class LocalSettings : public Singleton<LocalSettings> {
public:
    LocalSettings();

    static bool Has(const QString& key);
    static int GetInt(const QString& key, int fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});
    static void SetInt(const QString& key, int value);
    static void SetString(const QString& key, const QString& value);
    static void Remove(const QString& key);

private:
    void Save(const QString& key);

    QSettings m_Store;
};
