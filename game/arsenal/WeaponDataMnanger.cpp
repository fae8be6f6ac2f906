#include "game/arsenal/WeaponDataMnanger.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/arsenal/ChestGrant.h"
#include "game/arsenal/EquipItem.h"
#include "game/arsenal/UiWeaponTryOut.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(WeaponDataMnanger);

eng::Ref<WeaponDataMnanger> WeaponDataMnanger::instance;

namespace {
// The core's view of the arsenal.
class ArsenalLink final : public IArsenalLink {
public:
    void WeaponDataMnangerGet() override { WeaponDataMnanger::Get(); }
    GetGunData M_GetGunData(int id, bool IsTryOut) override {
        return WeaponDataMnanger::Get()->M_GetGunData(id, IsTryOut);
    }
    void AddUpWave() override { WeaponDataMnanger::Get()->AddUpWave(); }
    void TrialWeapon(bool Isvictory) override { WeaponDataMnanger::Get()->TrialWeapon(Isvictory); }
    int TakePendingTrialGun() override { return WeaponDataMnanger::TakePendingTrialGun(); }
    float EquipKindTotal(int kind) override {
        return EquipItem::KindTotal(SaveManangr::Get()->PlayerInfo(), kind);
    }
    GrantedChest GrantChest(int ID, int rate) override { return ChestGrant::Chest(ID, rate); }
    GrantedChest GrantAirdrop() override { return ChestGrant::Airdrop(); }
    GrantedChest GrantCards(std::vector<CardTypeData> cards) override {
        return ChestGrant::Cards(std::move(cards));
    }
};
ArsenalLink& Link() {
    static ArsenalLink link;
    return link;
}
// Every program links the arsenal, so the core finds it from the start.
const bool kLinkInstalled [[maybe_unused]] = (WeaponDataMnanger::InstallLink(), true);

int At(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

// The grade offered for a trial by the grade of the gun in hand.
int TrialGrade(int grade) {
    switch (grade) {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}
}  // namespace

void WeaponDataMnanger::InstallLink() {
    CoreServices::Install(&Link());
}

WeaponDataMnanger* WeaponDataMnanger::Get() {
    if (WeaponDataMnanger* live = instance.get()) return live;
    eng::GameObject* obj = eng::GameObject::Create("WeaponDataMnanger");
    // Marked at once rather than at its start: a scene load queued in the frame
    // that made it would otherwise take it away before it ever started.
    eng::DontDestroyOnLoad(obj);
    WeaponDataMnanger* w = obj->AddComponent<WeaponDataMnanger>();
    instance = w;
    return w;
}

void WeaponDataMnanger::OnStart() {
    eng::DontDestroyOnLoad(gameObject());
    _PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    _addUpWave = 0;
    // A day back, so the first lost battle may already bring an offer.
    _trialWeaponTime = DateText::Format(DateText::Now() - 24 * 3600);
}

void WeaponDataMnanger::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

::PlayerInfo* WeaponDataMnanger::Info() {
    if (_PlayerInfo) return _PlayerInfo;
    return &SaveManangr::Get()->PlayerInfo();
}

void WeaponDataMnanger::GetEquipInfo() {
    if (GameMananger* gm = GameMananger::_instance.get()) gm->GetEquipInfo();
    const ::PlayerInfo& p = *Info();
    ParAddPower = 0;
    if (p.ParticleIndex != 0) {
        if (const ParticleData* effect = Data::GetParticleData(p.ParticleIndex))
            ParAddPower = static_cast<float>(effect->Power) * 0.01f;
        else
            eng::Log::Error("WeaponDataMnanger: no gun-effect row " + std::to_string(p.ParticleIndex));
    }
    damageEquipAdd = EquipItem::KindTotal(p, EquipItem::Power);
    critEquipAdd = EquipItem::KindTotal(p, EquipItem::Crit);
    bulletEquipAdd = EquipItem::KindTotal(p, EquipItem::Clip);
    if (damageEquipAdd != 0) eng::Log::Info("伤害增加" + std::to_string(damageEquipAdd));
    if (critEquipAdd != 0) eng::Log::Info("暴击增加" + std::to_string(critEquipAdd));
    if (bulletEquipAdd != 0) eng::Log::Info("子弹增加" + std::to_string(bulletEquipAdd));
}

WeaponDataMnanger::GetGunData WeaponDataMnanger::M_GetGunData(int id, bool IsTryOut) {
    GetEquipInfo();
    const GunData* row = Data::GetGunRow(id);
    if (!row) {
        eng::Log::Error("WeaponDataMnanger: no gun row " + std::to_string(id));
        return {};
    }
    const ::PlayerInfo& p = *Info();
    const float t2 = static_cast<float>(At(p.TalentLevelList, 2));
    const float t3 = static_cast<float>(At(p.TalentLevelList, 3));

    GetGunData out;
    out.critEquipAdd = critEquipAdd;
    const int clipLevel = id >= 1 ? At(p.WeaponLevelBulletList, static_cast<size_t>(id - 1)) : 0;
    const int extra = static_cast<int>(row->BulletAdd * static_cast<float>(clipLevel));
    const int base = row->BulletCount + extra;
    out.bulletcount =
        static_cast<int>((1.0f + bulletEquipAdd) * ((1.0f + t2 * 0.01f) * static_cast<float>(base)));

    int lv = kTrialLevel;
    if (!IsTryOut)
        for (const auto& w : p.weaponDatas)
            if (w.id == id) {
                lv = w.lv;
                break;
            }

    // The damage per second spread over one cycle of emptying the clip and
    // reloading. A row whose clip comes out empty would divide by zero: it
    // counts as a clip of one, so the gun still does its table damage.
    float clip = static_cast<float>(out.bulletcount);
    if (out.bulletcount <= 0) {
        eng::Log::Error("WeaponDataMnanger: gun " + std::to_string(id) + " has an empty clip");
        clip = 1;
    }
    const float perShot = ((row->Interval * clip + row->ReloadTime) * row->Dps) / clip;
    out.damage =
        (1.0f + damageEquipAdd) *
        ((1.0f + ParAddPower) * ((perShot + static_cast<float>(lv) * row->DamageAdd) * (1.0f + t3 * 0.01f)));
    return out;
}

float WeaponDataMnanger::GetDateTime(const std::string& stnow, const std::string& stcurr) const {
    const std::time_t now = DateText::Parse(stnow).value_or(DateText::Now());
    const std::time_t curr = DateText::Parse(stcurr).value_or(0);
    return static_cast<float>(static_cast<double>(now - curr) / 60.0);
}

void WeaponDataMnanger::AddUpWave() {
    if (!_trialWeaponTime.empty() && GetDateTime(DateText::NowText(), _trialWeaponTime) <= kTrialGapMinutes)
        return;
    _addUpWave = std::clamp(_addUpWave + 1, 0, kTrialBattles);
}

namespace {
// Kept with the integer preferences, which are written at once on every change.
constexpr const char* kPendingTrialKey = "PendingTrialGun";
}  // namespace

void WeaponDataMnanger::HoldTrialGun(int gun) {
    eng::Prefs::Set(kPendingTrialKey, gun);
}

int WeaponDataMnanger::PendingTrialGun() {
    return eng::Prefs::Get(kPendingTrialKey, 0);
}

int WeaponDataMnanger::TakePendingTrialGun() {
    const int gun = PendingTrialGun();
    if (eng::Prefs::Has(kPendingTrialKey)) eng::Prefs::Delete(kPendingTrialKey);
    return gun;
}

void WeaponDataMnanger::TrialWeapon(bool Isvictory) {
    const bool gapPassed =
        _trialWeaponTime.empty() || GetDateTime(DateText::NowText(), _trialWeaponTime) > kTrialGapMinutes;
    const bool due = Isvictory ? gapPassed && _addUpWave >= kTrialBattles : gapPassed;
    if (!due) return;
    const int id = GetWepaonId();
    if (id == 0) {
        eng::Log::Error("WeaponDataMnanger: no gun to offer for a trial");
        return;
    }
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(ClassEnum::UIType::UiWeaponTryOut);
    // Without the offer panel nothing would ever give game time back.
    UiBasic* panel = ui->GetUibasic(ClassEnum::UIType::UiWeaponTryOut);
    if (!panel) return;
    _trialWeaponTime = DateText::NowText();
    _addUpWave = 0;
    _trialWeaponId = id;
    // The offer notes the time scale it stops, to give it back when it closes.
    if (auto* offer = dynamic_cast<UiWeaponTryOut*>(panel)) offer->m_Info(id);
    eng::Time::SetTimeScale(0);
}

int WeaponDataMnanger::GetWepaonId() {
    const ::PlayerInfo& p = *Info();
    const GunData* inHand = Data::GetGunRow(p.HandA);
    const int grade = inHand ? inHand->Grade : 0;
    const int target = TrialGrade(grade);
    std::vector<int> candidates;
    for (const GunData& g : Data::SetGunData())
        if (g.Grade == target && g.ID != 13) candidates.push_back(g.ID);
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}
