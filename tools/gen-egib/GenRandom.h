#pragma once

#include <cstdint>

// Deterministic pseudo-random numbers (splitmix64). The standard library's distributions differ
// between implementations, so every choice is derived from raw 64-bit values here: one seed
// gives the same file on every machine and compiler.
class GenRandom {
public:
    explicit GenRandom(std::uint64_t seed) : m_state(seed) {}

    // An independent stream for one record, so that a record's details do not depend on the
    // order in which the file is written.
    static GenRandom For(std::uint64_t seed, std::uint32_t stream, std::uint64_t index) {
        return GenRandom(Mix(seed ^ Mix((std::uint64_t(stream) << 40) + index + 1)));
    }

    static std::uint64_t Mix(std::uint64_t value) {
        value += 0x9E3779B97F4A7C15ull;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }

    std::uint64_t Next() {
        m_state += 0x9E3779B97F4A7C15ull;
        return Mix(m_state);
    }

    // 0 .. count-1 (0 when count is 0); the modulo bias is irrelevant for test data.
    int Below(int count) { return count > 0 ? int(Next() % std::uint64_t(count)) : 0; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int percent) { return Below(100) < percent; }
    bool PerMille(int perMille) { return Below(1000) < perMille; }

private:
    std::uint64_t m_state;
};
