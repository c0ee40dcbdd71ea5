#include "server/base/Random.h"

#include <algorithm>
#include <stdexcept>

namespace server {

uint64_t RandomSource::Below(uint64_t bound) {
    if (bound == 0) throw std::logic_error("A draw from nothing");
    // The lowest few values would favour small results, so they are drawn again.
    const uint64_t unfair = -bound % bound;
    uint64_t value = Next();
    while (value < unfair) value = Next();
    return value % bound;
}

double RandomSource::Fraction() {
    return double(Next() >> 11) * 0x1p-53;
}

QString RandomSource::Code(int length, std::string_view alphabet) {
    QString code;
    while (code.size() < length) code += QLatin1Char(alphabet[Below(alphabet.size())]);
    return code;
}

std::string RandomSource::Bytes(size_t count) {
    std::string bytes(count, '\0');
    m_Fill({reinterpret_cast<unsigned char*>(bytes.data()), count});
    return bytes;
}

QString RandomSource::TimeSortedId(std::chrono::system_clock::time_point now) {
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    m_LastTick = std::max(m_LastTick + 1, uint64_t(microseconds.count()));
    // The random tail keeps apart the ids that two processes make in the same microsecond.
    return QString::asprintf("%014llx%08x", static_cast<unsigned long long>(m_LastTick), uint32_t(Next()));
}

uint64_t RandomSource::Next() {
    uint64_t value = 0;
    m_Fill({reinterpret_cast<unsigned char*>(&value), sizeof value});
    return value;
}

}  // namespace server
