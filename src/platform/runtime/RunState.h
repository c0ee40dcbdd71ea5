#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/runtime/Component.h"

/// What lasts for the run of the app rather than for one sign-in. The main scene is made anew at each sign-in, so a
/// screen of it that keeps a count or a time for the run keeps it here, in a record of its own:
///
///     struct TaskSurveyPopup::RunData { int m_DisplayCount = 0; };
///     ++RunState::Of<RunData>().m_DisplayCount;
///
/// A record is made at its first use and ends with the app, so every run starts afresh.
class RunState : public Component, public Singleton<RunState> {
public:
    template <class Record>
    static Record& Of() {
        std::shared_ptr<void>& slot = Get().m_Records[std::type_index(typeid(Record))];
        if (!slot) slot = std::make_shared<Record>();
        return *static_cast<Record*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Records;
};
