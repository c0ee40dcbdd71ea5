#pragma once

#include "core/records/AppVariant.h"
#include "platform/device/LocalSettings.h"
#include "shell/widgets/SafeAreaFixer.h"
#include "ui/ComponentStack.h"

struct AppOptions {
    AppVariant variant = AppVariant::CSGO;
    // What has started the app, if not its icon
    QString link;
    QString notification;  // a reminder's id
    bool debugPanel = false;
};

/// One run of the app: it makes and connects everything, and leaves nothing behind.
/// It stands on a `FrameLoop`, `Settings`, `Device` and `Audio`, which `main` and the tests each bring.
class App : public ComponentStack {
    VIEW_MODEL
    CHILD(CanvasScaler, canvas, m_Canvas)
    CHILD(SafeAreaFixer, safeArea, m_SafeArea, m_Canvas)

public:
    explicit App(const AppOptions& options);
    ~App() override;

    Q_INVOKABLE void BackKey() { DispatchBackKey(); }

private:
    void AddServices();
    void AddStandIns(const AppOptions& options);

    LocalSettings m_LocalSettings;
};
