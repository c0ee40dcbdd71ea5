#pragma once

#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"

/// Holds a scene's popups and keeps at most one of them open, chosen by name.
class PopupSwitch : public Component, public Singleton<PopupSwitch> {
    VIEW_MODEL
    LIST(ComponentList<PopupController>, popups, m_Sheets)

public:
    /// A sheet whose name does not end in "Popup" is drawn with the others, but neither opened nor counted here.
    template <class T, class... Args>
    T& AddPopup(Args&&... args) {
        T& popup = m_Sheets.Add<T>(std::forward<Args>(args)...);
        if (popup.Name().endsWith("Popup")) m_Popups.push_back(&popup);
        return popup;
    }

    static void StaticOpen(const QString& name);
    static void StaticClose(const QString& name);
    static bool IsReady() { return instance; }
    static bool IsAnyOpened() { return Opened(); }
    static QString GetOpenedName();
    /// Whether a popup may open without a tap of the user: none is open, and no case is being opened.
    static bool IsInterfaceFree();

    void Open(const QString& name);
    void Close(const QString& name);

protected:
    bool OnBackKey() override;

private:
    static PopupController* Opened();
    PopupController* Find(const QString& name) const;

    std::vector<PopupController*> m_Popups;
};
