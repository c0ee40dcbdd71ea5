/*
 * Stores device values as text in an INI file in the data folder, through static functions that
 * share one instance, and syncs each change to disk before returning.
 */
#include "platform/device/LocalSettings.h"

#include "platform/Settings.h"

LocalSettings::LocalSettings() : m_Store(Settings::Get().DataPath("settings.ini"), QSettings::IniFormat) {}

bool LocalSettings::Has(const QString& key) {
    return Get().m_Store.contains(key);
}

// A missing key and a text such as "12a" both fail to parse and give the fallback; a stored "0"
// gives 0.
int LocalSettings::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QString LocalSettings::GetString(const QString& key, const QString& fallback) {
    return Get().m_Store.value(key, fallback).toString();
}

void LocalSettings::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void LocalSettings::SetString(const QString& key, const QString& value) {
    // A missing key also reads as empty, so without `Has` a first empty text would never be
    // stored.
    if (Has(key) && GetString(key) == value) return;
    Get().m_Store.setValue(key, value);
    Get().Save(key);
}

void LocalSettings::Remove(const QString& key) {
    Get().m_Store.remove(key);
    Get().Save(key);
}

// At once: a phone ends an app without warning.
void LocalSettings::Save(const QString& key) {
    m_Store.sync();
    if (m_Store.status() != QSettings::NoError) qWarning().noquote() << "[LocalSettings] Could not save" << key;
}
