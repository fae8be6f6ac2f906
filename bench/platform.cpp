// The save path of the platform layer on a record the size of the game's
// save (about 120 members with lists and nested records):
//   build/bench/bench_platform
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Crypto.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Storage.h"

namespace bench {

struct Slot {
    int id = 3;
    int level = 12;
    std::string openTime = "2026/01/01 12:00:00";
    std::vector<int> cards = {1, 2, 3, 4, 5};
};
// The fields are listed again by hand, so one added to the struct has to be added here too before
// it counts as part of the record.
EW_RECORD(Slot, id, level, openTime, cards)

struct BigSave {
    int a0 = 1, a1 = 2, a2 = 3, a3 = 4, a4 = 5, a5 = 6, a6 = 7, a7 = 8, a8 = 9, a9 = 10;
    int b0 = 1, b1 = 2, b2 = 3, b3 = 4, b4 = 5, b5 = 6, b6 = 7, b7 = 8, b8 = 9, b9 = 10;
    float f0 = 0.1f, f1 = 0.2f, f2 = 0.3f, f3 = 1.5f, f4 = 2.25f;
    bool c0 = true, c1 = false, c2 = true, c3 = false, c4 = true;
    std::string s0 = "2026/01/01 12:00:00", s1 = "A", s2 = "player name", s3 = "", s4 = "ember://x";
    // The round brackets matter: (136, 1) makes 136 elements of value 1, where braces would make a
    // list of just the two numbers 136 and 1.
    std::vector<int> l0 = std::vector<int>(136, 1), l1 = std::vector<int>(24, 2),
                     l2 = std::vector<int>(20, 3);
    // Forty default slots, each with its own five cards, so the nested records alone carry 200
    // list numbers.
    std::vector<Slot> slots = std::vector<Slot>(40);
    Slot current;
};
EW_RECORD(BigSave, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, f0, f1, f2,
          f3, f4, c0, c1, c2, c3, c4, s0, s1, s2, s3, s4, l0, l1, l2, slots, current)

const std::string kKey = "61730948";
// Decoded once during static initialisation and dereferenced straight away, so the literal has to
// stay valid hex: 16 digits give 8 bytes.
const std::string kIv = *eng::crypto::HexDecode("a3f1097c5e2d84b6");

void BM_WriteRecord(benchmark::State& st) {
    BigSave s;
    for (auto _ : st) benchmark::DoNotOptimize(eng::WriteRecord(s));
    // Serialises once more after the timed loop, so finding the size adds nothing to the measured
    // time.
    st.SetLabel(std::to_string(eng::WriteRecord(s).size()) + " bytes of JSON");
}
BENCHMARK(BM_WriteRecord);

void BM_ReadRecord(benchmark::State& st) {
    const std::string text = eng::WriteRecord(BigSave{});
    for (auto _ : st) {
        // A new record each pass, so parsing starts from the default values and not from the last
        // pass's result; building it is part of the measured time.
        BigSave s;
        benchmark::DoNotOptimize(eng::ReadRecord(text, s));
    }
}
BENCHMARK(BM_ReadRecord);

void BM_EncryptSave(benchmark::State& st) {
    // The JSON is made once, before the loop, so the passes time only the cipher and Base64.
    const std::string text = eng::WriteRecord(BigSave{});
    for (auto _ : st) benchmark::DoNotOptimize(eng::crypto::EncryptToBase64(text, kKey, kIv));
}
BENCHMARK(BM_EncryptSave);

void BM_DecryptSave(benchmark::State& st) {
    // Encrypted ahead of the loop with the same key and IV that the loop decrypts with.
    const std::string enc = eng::crypto::EncryptToBase64(eng::WriteRecord(BigSave{}), kKey, kIv);
    for (auto _ : st) benchmark::DoNotOptimize(eng::crypto::DecryptFromBase64(enc, kKey, kIv));
}
BENCHMARK(BM_DecryptSave);

// The whole save: JSON, cipher, Base64, then temp file + fsync + rename.
// Dominated by fsync, so it measures the disk as much as the code.
void BM_SaveToDisk(benchmark::State& st) {
    // The process id keeps two runs at the same time out of each other's folder, which is deleted
    // at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("ew-bench-" + std::to_string(getpid()));
    const std::string path = (dir / "VzData").string();
    BigSave s;
    for (auto _ : st) {
        const std::string enc = eng::crypto::EncryptToBase64(eng::WriteRecord(s), kKey, kIv);
        // The path stays the same, so passes after the first replace an existing file.
        benchmark::DoNotOptimize(eng::Storage::WriteAtomic(path, enc));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadFromDisk(benchmark::State& st) {
    const auto dir = std::filesystem::temp_directory_path() / ("ew-bench-load-" + std::to_string(getpid()));
    const std::string path = (dir / "VzData").string();
    // Written once, untimed; the loop then undoes the save's steps in reverse order: read,
    // decrypt, parse.
    eng::Storage::WriteAtomic(path, eng::crypto::EncryptToBase64(eng::WriteRecord(BigSave{}), kKey, kIv));
    for (auto _ : st) {
        BigSave s;
        auto text = eng::Storage::ReadAll(path);
        auto plain = eng::crypto::DecryptFromBase64(*text, kKey, kIv);
        benchmark::DoNotOptimize(eng::ReadRecord(*plain, s));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace bench

BENCHMARK_MAIN();
