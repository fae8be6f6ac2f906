/*
 * Holds the state of a Hero run in one static object and offers static functions that change or
 * read it. OnEnable has to come first: until it marks the run live, AddState refuses picks and
 * GetHero answers null. AddState then builds a skill or stacks an existing one, and InfoData and
 * OnUpdate pass level events on to a few of them. Other code can also read the run through a link
 * object, and both that link and the run-start callback are registered by constants set during
 * static initialization.
 */
#include "game/battle/hero/SkillMananger.h"

#include "game/battle/body/PlayerMove.h"
#include "game/battle/hero/SkillKinds.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/HubPieceLinks.h"

namespace Skill {
namespace {

struct RunState {
    ClassEnum::HeroData record;
    bool live = false;
    std::vector<ClassEnum::SkillObj> skillObjs;
};
// Built on the first call, so a caller that runs during another file's static initialization still
// finds it constructed.
RunState& Run() {
    static RunState s;
    return s;
}

std::shared_ptr<::SkillBasic> Make(::SkillType type) {
    switch (type) {
        case ::SkillType::Hp:
            return std::make_shared<SkillHp>();
        case ::SkillType::AddHp:
            return std::make_shared<SkillAddHo>();
        case ::SkillType::AddDamage:
            return std::make_shared<SkillAddDamage>();
        case ::SkillType::Gold:
            return std::make_shared<SkillGold>();
        case ::SkillType::Bullet:
            return std::make_shared<SkillBullet>();
        case ::SkillType::Dodge:
            return std::make_shared<SkillDodge>();
        case ::SkillType::Seckill:
            return std::make_shared<SkillSeckill>();
    }
    return nullptr;
}

class ChainLink final : public IHeroChainLink {
public:
    ClassEnum::HeroData* HeroData() override { return SkillMananger::GetHero(); }
    float PlayerHp() override {
        PlayerMove* body = PlayerMove::playerMove.get();
        return body ? body->hp : 0;
    }
    int HandGunId() override {
        PlayerCon* gun = PlayerCon::Instance();
        return gun && gun->_gundata ? gun->_gundata->ID : 0;
    }
    int RoundsInClip() override {
        PlayerCon* gun = PlayerCon::Instance();
        return gun ? gun->ShowGunbullet : 0;
    }
    // When this answers false both outputs are left untouched, so the caller must not read them.
    bool GoldSkill(int& percentPerPick, int& picks) override {
        ::SkillBasic* gold = SkillMananger::GetSkillobj(::SkillType::Gold);
        if (!gold) return false;
        // The first number of the skill's data is the percentage; an empty list counts as 0.
        percentPerPick = gold->GetaddData().empty() ? 0 : gold->GetaddData()[0];
        picks = gold->GetCount();
        return true;
    }
};

const bool kLinkInstalled [[maybe_unused]] = (SkillMananger::InstallLink(), true);
const bool kRunStartInstalled [[maybe_unused]] = (HeroRunStart::Install(&SkillMananger::OnEnable), true);

}  // namespace

void SkillMananger::OnEnable() {
    RunState& s = Run();
    s.skillObjs.clear();
    s.record = ClassEnum::HeroData{};
    s.live = true;
    float equip = 0;
    if (GameMananger* gm = GameMananger::_instance.get()) {
        gm->GetEquipInfo();
        equip = gm->hpEquipAdd;
    }
    const ::PlayerInfo* p = nullptr;
    if (::SaveManangr* save = ::SaveManangr::Get()) p = &save->PlayerInfo();
    const float talent = p && !p->TalentLevelList.empty() ? static_cast<float>(p->TalentLevelList[0]) : 0;
    ClassEnum::HeroData& r = s.record;
    // Talent counts in percent and equipment as a fraction, and the two multiply: talent 20 with
    // hpEquipAdd 0.5 gives 100 * 1.2 * 1.5 = 180.
    r.hp = 100 * (1 + 0.01f * talent) * (1 + equip);
    r.maxhp = r.hp;
    r.CurrentHp = r.hp;
    r.WeaponBulletCount = 0;
    r.weaponId = p ? p->HandA : 0;
    r.bulletcount = 3;
}

::SkillBasic* SkillMananger::AddState(::SkillType type) {
    RunState& s = Run();
    if (!s.live) return nullptr;  // no run to add to
    ::SkillBasic* skill = GetSkillobj(type);
    if (skill) {
        skill->OverlayData();
    } else {
        // Nothing enters the list unless both the row and the class exist, so a failed pick leaves
        // the run as it was.
        const ::SkillData* row = Data::GetSkillData(type);
        std::shared_ptr<::SkillBasic> made = row ? Make(type) : nullptr;
        if (!made) return nullptr;
        made->skillBasic(*row);
        // All skills share this one record; its address stays valid because the run state is
        // static.
        made->HeroData = &s.record;
        s.skillObjs.emplace_back(type, made);
        skill = made.get();
        skill->OverlayData();
    }
    // Hp and AddHp are activated at each pick, repeats included, while Dodge and Seckill are
    // activated by InfoData.
    if (type == ::SkillType::Hp || type == ::SkillType::AddHp) skill->Activate();
    return skill;
}

::SkillBasic* SkillMananger::GetSkillobj(::SkillType type) {
    // AddState keeps at most one entry per type, so the first match is the only one. The list owns
    // the skill, so callers should drop the pointer once OnEnable or Clear has emptied it.
    for (const auto& o : Run().skillObjs)
        if (o.skillType == type) return o.skillBasic.get();
    return nullptr;
}

void SkillMananger::InfoData() {
    for (const auto& o : Run().skillObjs)
        if (o.skillType == ::SkillType::Dodge || o.skillType == ::SkillType::Seckill)
            o.skillBasic->Activate();
}

void SkillMananger::OnUpdate() {
    if (::SkillBasic* s = GetSkillobj(::SkillType::Seckill)) s->OnUpdate();
}

void SkillMananger::Clear() {
    RunState& s = Run();
    s.skillObjs.clear();
    // The record keeps its old values; GetHero merely hides it until OnEnable resets it.
    s.live = false;
}

ClassEnum::HeroData* SkillMananger::GetHero() {
    RunState& s = Run();
    return s.live ? &s.record : nullptr;
}

// This is the live list, not a copy: a pick can reallocate it, so iterators must not be held
// across AddState.
const std::vector<ClassEnum::SkillObj>& SkillMananger::GetskillObjs() {
    return Run().skillObjs;
}

IHeroChainLink& SkillMananger::Link() {
    static ChainLink link;
    return link;
}

void SkillMananger::InstallLink() {
    CoreServices::Install(&Link());
}

}  // namespace Skill
