// Fuzz target: the whole save reader (decrypt with the plain-text fallback,
// JSON record read, the load repairs) on arbitrary file contents.
//   clang++ -fsanitize=fuzzer,address ... tests/fuzz/save_reader_fuzz.cpp
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/SaveManangr.h"
#include "game/core/StringEncryption.h"

namespace {
// The repairs read the gun, guide and award tables: give them a few rows.
bool Init() {
    eng::Log::SetEnabled(false);
    eng::Settings::ResetToDefaults();
    auto guns = std::make_shared<std::vector<GunData>>();
    for (int id = 1; id <= 20; ++id) {
        GunData g;
        g.ID = id;
        g.gunType = static_cast<GunType>(99999 + id);
        g.Grade = 1 + id % 4;
        guns->push_back(g);
    }
    Data::gunDatas = guns;
    Data::noviceGuideDatas = std::make_shared<std::vector<NoviceGuideData>>(3);
    Data::newPlayerWaveAwards = std::make_shared<std::vector<NewPlayerWaveAward>>(2);
    return true;
}

void ReadAndRepair(std::string_view text) {
    ::PlayerInfo p;
    SaveManangr::LoadReport report;
    if (SaveManangr::ReadSaveText(text, p, &report) != SaveManangr::ReadResult::Ok) return;
    SaveManangr::Repair(p, report.hasRankData, 1767225600);
    // Whatever the file held, what the game runs on is in range.
    if (p.gold < 0 || p.diamond < 0 || p.wave < 1 || p.wave > 500 || p.tili < 0 || p.tili > 10 ||
        p.boxDatas.size() != 3 || p.mianBoxDates.size() != 3)
        __builtin_trap();
    for (int v : p.SectionInfo_Simple)
        if (v < 1 || v > 16) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Init();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As a file of plain text (or of whatever cipher text the input happens to be) ...
    ReadAndRepair(text);
    // ... and as the plain text of a file the game itself encrypted.
    ReadAndRepair(StringEncryption::EncryptDES(text, eng::Settings::GetString("save.key")));
    return 0;
}
