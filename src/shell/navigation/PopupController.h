#pragma once

#include "platform/runtime/Component.h"

/// The base of every popup: a sheet that slides up while it is opened, and stays active until it has slid out again.
/// Its view is a PopupSheet.
class PopupController : public Component {
    VIEW_MODEL
    /// How far below its shown place the panel is.
    Q_PROPERTY(float slide READ Slide NOTIFY panelYChanged FINAL)
    PROPERTY(float, panelY, m_PanelY, kHidePosition)
    PROPERTY(float, alpha, m_Alpha)
    PROPERTY(bool, interactable, m_Interactable)
    PROPERTY(bool, opened, m_IsOpened)
    PROPERTY(bool, closable, m_Closable, true)

public:
    PopupController();

    bool IsOpened() const { return IsActive() && m_IsOpened; }
    /// Directly, without the switch: other popups stay as they are.
    void SetOpened(bool opened);
    void Close() { SetOpened(false); }
    /// The switch leaves a locked popup shut.
    virtual bool IsLocked() const { return false; }
    float Slide() const { return kShowPosition - m_PanelY; }

    /// What the close button, a tap beside the sheet and the back key do.
    Q_INVOKABLE virtual void ExitButton() { Close(); }

    /// Distances are canvas units, upward positive; `travelled` is a share of the screen's height.
    Q_INVOKABLE void PointerDrag(float deltaY);
    Q_INVOKABLE void PointerEndDrag(float travelled);

protected:
    /// Opens this popup through the switch.
    void Open();
    /// A popup that is not closable has no close button, and neither the back key nor a swipe closes it.
    void SetClosable(bool closable) { m_Closable = closable; }
    /// Once each time it stops being opened, whatever the cause. `OnHide` follows when it has slid out.
    virtual void OnClosed() {}

private:
    static constexpr float kHidePosition = -2000;
    static constexpr float kShowPosition = -90;

    Routine Animate();

    bool m_Dragging = false;
    double m_DragStartTime = 0;
    double m_LastDragTime = 0;
    float m_LastDragDelta = 0;
};
