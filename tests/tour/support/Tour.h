#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "app/AppWindow.h"
#include "tests/app/support/AppTest.h"

/// An AppTest in the real window, driven as a user would. `TEST_P(Tour, Name)` runs once per edition.
/// A warning from a view fails it.
///
/// An item is named by its objectName, which for a component's view is the component's name. A path such as
/// "OptionsPopup/ExitButton" looks for each name below the one before, and "Tile#2" takes the third of that name.
/// Only what is visible is found, and finding waits for it.
class Tour : public AppTest, public testing::WithParamInterface<AppVariant> {
protected:
    Tour();
    ~Tour() override;

    bool IsRobux() const { return GetParam() == AppVariant::Roblox; }

    /// Scrolls the item into sight and clicks its middle. It fails when something else takes the click.
    void Tap(const QString& path);
    /// Clicks at a place in the item, given as shares of its width and height.
    void TapAt(const QString& path, QPointF share);
    void Hold(const QString& path, double seconds);
    /// Drags from the item's middle by canvas units.
    void Drag(const QString& path, QPointF distance);
    /// Replaces the field's text, key by key.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key);
    void ScrollTo(const QString& path);

    QQuickItem& Item(const QString& path);
    /// Where the item lies in the window.
    QRectF SceneRect(const QString& path);
    bool Sees(const QString& path) { return FindItem(path); }

    /// Lets the screen come to rest for `seconds` of the app's time, and saves it as EDITION-NAME.png in TOUR_DIR.
    void Shot(const QString& name, double seconds = 1);
    /// For what runs on the wall clock, such as a web page.
    void WaitInRealTime(const std::function<bool()>& condition);
    /// Waits for the in-app browser's page, and then runs the script in it until its result is true.
    void WaitForPage(const QString& script = "true");

    QQuickWindow& Window() { return *m_Window->Window(); }

private:
    void OnLaunched() override;
    void OnQuitting() override { m_Window.reset(); }

    QQuickItem* FindItem(const QString& path);
    QPoint Aim(const QString& path, QPointF share = {0.5, 0.5});
    void Draw();

    std::optional<AppWindow> m_Window;
};
