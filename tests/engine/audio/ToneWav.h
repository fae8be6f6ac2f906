/*
 * Generates small PCM WAV files for the audio tests: a 44-byte header, then the samples.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace eng::test {

// Writes a mono 16-bit WAV of a 440 Hz tone.
inline void WriteToneWav(const std::filesystem::path& path, float seconds, int rate = 22050,
                         int amplitude = 12000) {
    // Rounds down: 0.25 s at 22050 Hz gives 5512 samples, a hair under the length asked for.
    const auto n = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes and two per sample.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    for (std::uint32_t i = 0; i < n; ++i) {
        // The amplitude must stay within 32767 to fit 16 bits.
        const auto s = static_cast<std::int16_t>(amplitude * std::sin(6.2831853 * 440 * i / rate));
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
}

}  // namespace eng::test
