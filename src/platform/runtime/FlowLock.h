#pragma once

#include <algorithm>
#include <vector>

/// A lock that several flows share, such as the tabs' while a case opens and while bought tickets count up. Each holder
/// takes and gives back only its own hold, so the end of one flow does not free what another still holds.
class FlowLock {
public:
    /// Holding twice is holding once.
    void Set(const void* holder, bool held) {
        std::erase(m_Holders, holder);
        if (held) m_Holders.push_back(holder);
    }
    /// As when the scene of every holder unloads.
    void FreeAll() { m_Holders.clear(); }

    explicit operator bool() const { return !m_Holders.empty(); }

private:
    std::vector<const void*> m_Holders;
};
