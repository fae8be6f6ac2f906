/*
 * Builds clip records from a bare name and length, a sound file, a resource path or a bundle
 * entry. Each route goes through Create and, where there is a file, fills in length and format
 * from ReadWavInfo, which reads headers and leaves the samples alone. LoadResource adds a cache on
 * top of LoadFile. That cache is a plain static map with no lock, so calls to LoadResource must
 * not overlap on different threads.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Joins the bytes by hand, so the host's byte order and alignment do not matter: 44 AC 00 00 (hex)
// gives 44100. Each byte is widened before its shift to keep the top one out of a signed int's
// sign bit.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Holds shared ownership, so a cached clip outlives the sources that used it.
std::map<std::string, std::shared_ptr<AudioClip>>& ResourceCache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length, std::string path) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = std::max(0.0f, length);
    c->path = std::move(path);
    return c;
}

std::optional<AudioClip::WavInfo> AudioClip::ReadWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    // Bytes 4 to 7, the overall size, are not looked at.
    if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff + 8), 4) != "WAVE")
        return std::nullopt;
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    WavInfo info;
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks; sizes from the file are checked against what is really there.
    for (int guard = 0; guard < 64; ++guard) {
        // At most 64 chunk headers are read; a file with no data chunk among them gives nullopt.
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        const std::string id(reinterpret_cast<char*>(head), 4);
        const std::uint32_t size = Le32(head + 4);
        // The position just after the chunk header, where its contents begin. A failed tellg gives
        // -1, which turns into a huge number and leaves available at 0.
        const auto at = static_cast<std::uint64_t>(in.tellg());
        const std::uint64_t available = at <= fileSize ? fileSize - at : 0;
        // 16 bytes are needed to reach the bits per sample at offset 14, and 64 is what the buffer
        // holds.
        if (id == "fmt " && size >= 16 && size <= 64) {
            unsigned char fmt[64];
            if (!in.read(reinterpret_cast<char*>(fmt), size)) return std::nullopt;
            const std::uint16_t format = Le16(fmt);
            if (format != 1 && format != 3 && format != 0xFFFE)
                return std::nullopt;  // PCM, float, extensible
            info.channels = Le16(fmt + 2);
            info.frequency = static_cast<int>(Le32(fmt + 4));
            byteRate = Le32(fmt + 8);
            info.bitsPerSample = Le16(fmt + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The format must come before the data, and a zero byte rate would divide by zero
            // below.
            if (!haveFormat || byteRate == 0) return std::nullopt;
            // A size larger than the file is cut to what is there. At 176400 bytes a second (44100
            // Hz, stereo, 16 bits), 88200 bytes give 0.5 s.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, available);
            info.length = static_cast<float>(static_cast<double>(bytes) / byteRate);
            return info;
        } else {
            // A chunk of size 5 is skipped as 6 bytes. Widening size first keeps the sum from
            // wrapping; a jump past the end makes the next read fail and ends the loop.
            in.seekg(static_cast<std::streamoff>(size) + (size & 1),
                     std::ios::cur);  // chunks are padded to even sizes
        }
        if (id == "fmt " && (size & 1)) in.seekg(1, std::ios::cur);
    }
    return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("sound file '" + path + "' could not be found");
        return nullptr;
    }
    // "Sounds/click.wav" gives "click".
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    auto c = Create(std::move(name), 0, path);
    if (auto wav = ReadWavInfo(path)) {
        c->length = wav->length;
        c->frequency = wav->frequency;
        c->channels = wav->channels;
    } else {
        // The clip is still returned, with length, frequency and channels at 0.
        Log::Warning("sound file '" + path + "' is no PCM WAV: its length is unknown");
    }
    return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& resourcePath) {
    const std::string file = Assets::FindResourceFile(resourcePath, {".wav", ".ogg"});
    auto& cache = ResourceCache();
    // The key is the file found, not the path asked for, so two resource paths that lead to one
    // file share a clip, named after the first request.
    if (auto it = cache.find(file); !file.empty() && it != cache.end()) return it->second;
    if (file.empty()) {
        Assets::ReportMissing("sound", resourcePath);
        return nullptr;
    }
    // "Sound/Click" gives "Click". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    auto c = LoadFile(file, resourcePath.substr(resourcePath.find_last_of('/') + 1));
    // Failures are not cached, so a later call tries again.
    if (c) cache[file] = c;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromBundleEntry(const std::string& name, const Json& entry) {
    if (!entry.is_object()) return nullptr;
    auto c = Create(name, 0);
    const std::string file = entry.value("file", std::string());
    if (!file.empty()) {
        // A refused file does not refuse the clip: it keeps an empty path and can still take its
        // length from the entry.
        if (!Assets::SafeRelative(file)) {
            Log::Error("sound '" + name + "' names a file outside the content folder");
        } else {
            c->path = Assets::Root() + "/" + file;
            if (auto wav = ReadWavInfo(c->path)) {
                c->length = wav->length;
                c->frequency = wav->frequency;
                c->channels = wav->channels;
            }
        }
    }
    // A length written in the bundle wins over the file's.
    if (auto it = entry.find("length"); it != entry.end() && it->is_number())
        c->length = std::max(0.0f, it->get<float>());
    return c;
}

}  // namespace eng
