/*
 * Merges four live streams of one path into a single record of its children and tells listeners
 * what really changed. `m_Children` holds each child's last JSON text, which filters out repeats.
 * Children in doubt are collected in `m_Unconfirmed` and removed unless an event confirms them.
 */
#include "platform/backend/ChildWatch.h"

#include "platform/backend/LiveConnection.h"

namespace {

DatabaseEvent EventOf(const QString& key, const std::string& text) {
    return {key, ParseJson(text).value_or(nullptr)};
}

}  // namespace

ChildWatch::ChildWatch(const QString& path) {
    const auto onAdded = [this](const DatabaseEvent& event) {
        // Only this stream passes a failure on; the others swallow theirs, so listeners do not
        // hear of it four times.
        event.Failed() ? Tell(std::nullopt, event) : OnPresent(event);
    };
    const auto onMoved = [this](const DatabaseEvent& event) {
        if (!event.Failed()) Tell(ChildEvent::MOVED, event);
    };
    // The stream that brings the contents comes last, so that no change falls between it and the others.
    auto& live = LiveConnection::Get();
    m_Streams = {
        live.Listen({path, "removed", {this, &ChildWatch::OnRemoved}, {this, &ChildWatch::DoubtAll}}),
        live.Listen({path, "changed", {this, &ChildWatch::OnPresent}}),
        live.Listen({path, "moved", {this, onMoved}}),
        live.Listen({path, "added", {this, onAdded}, {}, {this, &ChildWatch::RemoveUnconfirmed}}),
    };
}

void ChildWatch::AddListener(int id, ChildEvent kind, DatabaseHandler handler) {
    // A latecomer for ADDED is first told the children already known. Until then `Tell` passes it
    // over, so a child that arrives meanwhile is not announced twice.
    const bool isLate = kind == ChildEvent::ADDED && !m_Children.empty();
    m_Listeners.emplace(id, Listener{kind, std::move(handler), !isLate});
    if (isLate) Start(TellKnownChildren(id));
}

void ChildWatch::Close() {
    for (const int stream : m_Streams) LiveConnection::Get().Unlisten(stream);
    Destroy();
}

Routine ChildWatch::TellKnownChildren(int id) {
    co_await NextFrame();
    for (const auto& [key, text] : m_Children) {
        // Looked up anew each time, since the handler may have removed its own listener.
        if (m_Listeners.contains(id)) m_Listeners.at(id).handler(EventOf(key, text));
    }
    if (m_Listeners.contains(id)) m_Listeners.at(id).upToDate = true;
}

void ChildWatch::OnPresent(const DatabaseEvent& event) {
    if (event.Failed()) return;
    m_Unconfirmed.erase(event.key);
    std::string text = JsonText(event.value);
    // A new entry starts with an empty text, which no JSON value has, so it always counts as
    // different. A first sight through "changed" is thus told as ADDED, and a repeat of the same
    // value not at all.
    const auto [child, isNew] = m_Children.try_emplace(event.key);
    if (child->second == text) return;
    child->second = std::move(text);
    Tell(isNew ? ChildEvent::ADDED : ChildEvent::CHANGED, event);
}

void ChildWatch::OnRemoved(const DatabaseEvent& event) {
    if (event.Failed()) return;
    m_Unconfirmed.erase(event.key);
    // A child that is already gone is not reported again.
    if (m_Children.erase(event.key)) Tell(ChildEvent::REMOVED, event);
}

void ChildWatch::DoubtAll() {
    for (const auto& [key, text] : m_Children) m_Unconfirmed.insert(m_Unconfirmed.end(), key);
}

void ChildWatch::RemoveUnconfirmed() {
    // With a, b and c in doubt and a and c seen again, only b is removed. The set is taken out
    // first because `OnRemoved` erases from it.
    for (const QString& key : std::exchange(m_Unconfirmed, {})) OnRemoved(EventOf(key, m_Children.at(key)));
}

/// Without a kind, everybody hears it.
void ChildWatch::Tell(std::optional<ChildEvent> kind, const DatabaseEvent& event) {
    // By id: a handler may add and remove listeners.
    std::vector<int> ids;
    for (const auto& [id, listener] : m_Listeners) {
        // A failure, which has no kind, also reaches listeners that are not up to date.
        if (!kind || (listener.kind == kind && listener.upToDate)) ids.push_back(id);
    }
    for (const int id : ids) {
        if (m_Listeners.contains(id)) m_Listeners.at(id).handler(event);
    }
}
