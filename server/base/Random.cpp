#include "server/base/Random.h"

#include <algorithm>
#include <stdexcept>

#include "server/base/Crypto.h"

namespace server {

uint64_t RandomSource::Below(uint64_t bound) {
    if (bound == 0) throw std::logic_error("A draw from nothing");
    // Scaling alone would favour some results a little, so the values that cause that are drawn again.
    const uint64_t unfair = -bound % bound;
    for (;;) {
        const __uint128_t scaled = __uint128_t(Next()) * bound;
        if (uint64_t(scaled) >= unfair) return uint64_t(scaled >> 64);
    }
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
    return QString::asprintf("%014llx%s", static_cast<unsigned long long>(m_LastTick), Hex(Bytes(4)).c_str());
}

uint64_t RandomSource::Next() {
    uint64_t value = 0;
    m_Fill({reinterpret_cast<unsigned char*>(&value), sizeof value});
    return value;
}

}  // namespace server
