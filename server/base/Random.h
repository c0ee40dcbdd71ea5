#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <QString>

namespace server {

/// Draws, codes, ids and tokens, all from one source of bytes.
class RandomSource {
public:
    using Filler = std::function<void(std::span<unsigned char>)>;

    explicit RandomSource(Filler fill) : m_Fill(std::move(fill)) {}

    /// Uniform in [0, bound). The bound must be above 0.
    uint64_t Below(uint64_t bound);
    /// Uniform in [0, 1).
    double Fraction();
    /// An iterator to one of the entries, each as likely as its share of all weights. Every weight must be above 0.
    template <class List, class Weight>
    auto Weighted(List& entries, Weight weight) {
        uint64_t total = 0;
        for (const auto& entry : entries) total += std::invoke(weight, entry);
        auto drawn = entries.begin();
        for (int64_t left = int64_t(Below(total)); (left -= std::invoke(weight, *drawn)) >= 0;) ++drawn;
        return drawn;
    }
    QString Code(int length, std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    std::string Bytes(size_t count);

    /// An id that sorts, as text, after all that this source made before and all made at an earlier time.
    QString TimeSortedId(std::chrono::system_clock::time_point now);

private:
    uint64_t Next();

    Filler m_Fill;
    uint64_t m_LastTick = 0;
};

}  // namespace server
