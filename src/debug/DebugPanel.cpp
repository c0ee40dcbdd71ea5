/*
 * Turns the options object's meta-data into rows and invokes a chosen action by its name. Open
 * rebuilds the rows each time, actions first and values after them, and Run ignores a name that
 * arrives while the page is closed.
 */
#include "debug/DebugPanel.h"

#include <QMetaProperty>

void DebugPanel::Open() {
    if (!m_Trigger) return;
    const QMetaObject& page = SROptions::staticMetaObject;
    std::vector<DebugRow> rows;
    const auto heading = [&](const char* name) {
        const int info = page.indexOfClassInfo(name);
        return info < 0 ? QString() : page.classInfo(info).value();
    };
    // Starting at the offset leaves out what QObject itself declares, such as deleteLater.
    for (int i = page.methodOffset(); i < page.methodCount(); ++i) {
        const QByteArray name = page.method(i).name();
        rows.push_back({.heading = heading(name), .name = name, .isAction = true});
    }
    for (int i = page.propertyOffset(); i < page.propertyCount(); ++i) {
        const QMetaProperty value = page.property(i);
        rows.push_back({heading(value.name()), value.name(), value.read(&m_Options).toString()});
    }
    m_Rows.Set(std::move(rows));
    m_Opened = true;
}

void DebugPanel::Run(const QString& action) {
    if (!m_Opened) return;
    Close();
    QMetaObject::invokeMethod(&m_Options, qPrintable(action));
}

bool DebugPanel::OnBackKey() {
    // Read before Close clears it.
    const bool wasOpened = m_Opened;
    Close();
    return wasOpened;
}
