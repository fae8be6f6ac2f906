#include "game/hub/WaveRecommend.h"

#include <algorithm>
#include <charconv>

#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"

EW_COMPONENT(WaveRecommend);

eng::Ref<WaveRecommend> WaveRecommend::_instance;

namespace {
using kit::SetText;

// The table's number form: an optional sign, digits, a point and up to three decimals.
// Read by hand ("-?[0-9]*[.]*[0-9]{0,3}", whole text).
bool LooksLikeNumber(const std::string& s) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    while (i < s.size() && digit(s[i])) ++i;
    while (i < s.size() && s[i] == '.') ++i;
    size_t decimals = 0;
    while (i < s.size() && digit(s[i])) ++i, ++decimals;
    return i == s.size() && decimals <= 3;
}

// A whole decimal number that fits an int; the pattern also lets through "",
// "-", "1.5" and digit runs too long for any key.
bool WholeNumber(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

void WaveRecommend::Fields(eng::FieldList<WaveRecommend>& f) {
    EW_FIELDS(f, WaveRecommend, _ATKDes, _GunDes, _ATK, _Gun);
}

void WaveRecommend::OnCreate() {
    _instance = this;
}

void WaveRecommend::OnStart() {
    SetText(_ATKDes, MyGame::GetStrLanguage(STR::Advice_Atk));
    SetText(_GunDes, MyGame::GetStrLanguage(STR::Advice_Gun));
}

void WaveRecommend::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void WaveRecommend::Info(int id) {
    const ::SceneData* row = Data::GetSceneData(id);
    if (!row) {
        SetText(_ATK, "");
        SetText(_Gun, "");
        return;
    }
    SetText(_ATK, std::to_string(row->RecommendATK));
    SetText(_Gun, GunText(row->RecommendGUN));
}

std::string WaveRecommend::GunText(const std::string& recommendGun) {
    int key = 0;
    if (!LooksLikeNumber(recommendGun) || !WholeNumber(recommendGun, key)) return recommendGun;
    std::string text = MyGame::GetStrLanguage(static_cast<STR>(key));
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}
