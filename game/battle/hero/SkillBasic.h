#pragma once
#include <string>
#include <vector>

#include "game/battle/body/PlayerBasic.h"
#include "game/core/ClassEnum.h"
#include "game/core/SkillType.h"
#include "game/core/TableRows.h"

// One hero skill the run owns, built from its table row. The kinds override
// only the stages where they act; picking the same type again only raises
// count (OverlayData), so a kind's numbers always read count at the moment
// they apply.
class SkillBasic {
public:
    virtual ~SkillBasic() = default;

    ::SkillType GameType = ::SkillType::Hp;
    std::string Probability;
    std::string Number;
    int count = 0;
    std::vector<int> probablityData;
    std::vector<int> addData;
    eng::Ref<PlayerBasic> playerBasic;
    ClassEnum::HeroData* HeroData = nullptr;

    int GetCount() const { return count; }
    const std::vector<int>& GetaddData() const { return addData; }

    virtual void OnStart() {}
    virtual void Activate() {}
    virtual void OnUpdate() {}
    virtual bool OnExit() { return false; }
    virtual void OverlayData() { count += 1; }

    // Reads the row; a number that does not parse counts as 0 so a bad row
    // weakens the skill instead of stopping the pick.
    void skillBasic(const ::SkillData& row);
    float RefProbability(int i) const;

protected:
    // addData[i], or 0 when the row gave fewer numbers.
    int N(size_t i) const { return i < addData.size() ? addData[i] : 0; }
};
