#pragma once

#include "debug/SROptions.h"
#include "platform/runtime/ListModel.h"

struct DebugRow {
    QString heading;  // of the section that starts here
    QString name;
    QString value;
    bool isAction = false;
};
BOOST_DESCRIBE_STRUCT(DebugRow, (), (heading, name, value, isAction))

/// The testers' overlay, above every scene: a handle at the screen's edge, and the options page that it opens.
class DebugPanel : public Component {
    VIEW_MODEL
    /// The handle. Without it the page cannot be opened.
    PROPERTY(bool, trigger, m_Trigger)
    /// A line for a developer to write on, above whatever is shown. Every run starts with it empty.
    PROPERTY(QString, devLabel, m_DevCanvas)
    PROPERTY(bool, opened, m_Opened)
    LIST(RowList<DebugRow>, rows, m_Rows)

public:
    explicit DebugPanel(bool trigger) { m_Trigger = trigger; }

    /// Reads the values anew.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { m_Opened = false; }
    /// Closes the page, so that what the action does can be seen.
    Q_INVOKABLE void Run(const QString& action);

protected:
    bool OnBackKey() override;

private:
    SROptions m_Options;
};
