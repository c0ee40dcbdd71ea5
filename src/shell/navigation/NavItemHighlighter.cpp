#include "shell/navigation/NavItemHighlighter.h"

#include "core/text/Translator.h"
#include "shell/navigation/TabSwitch.h"

NavItemHighlighter::NavItemHighlighter(Config config) : m_Config(std::move(config)) {
    setObjectName(m_Config.tab + "Button");
}

void NavItemHighlighter::Open() {
    TabSwitch::StaticOpen(m_Config.tab);
}

void NavItemHighlighter::Update() {
    m_Label = Translator::Translate(m_Config.label);
    m_Focused = TabSwitch::IsOpened(m_Config.tab);
}
