#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ClassEnum.h"
#include "game/core/SeleLevel.h"
#include "game/core/SkillType.h"

class SkillBasic;

// Records that hold parts of a screen; the screens that use them fill them.
namespace ClassEnum {

// Where reward cards of one kind fly to on the hub.
struct AwardRoot {
    eng::Ref<eng::GameObject> Root;
    AwaredType awaredType = AwaredType::Weapon;
};

// One level button of the second hub's level selector.
struct LevelComponet {
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Image> online, icon, zuihou;
    int wave = 0;
    eng::Ref<eng::Image> seleIcon;
    eng::Ref<eng::GameObject> select;
    eng::Ref<eng::Text> num;
    eng::Ref<SeleLevel> seleLevel;
    eng::Ref<eng::GameObject> di;
    eng::Ref<eng::Image> scale, bg, rotate, target, Special;

    // Shows this button's icon and hides the other one's, if given.
    void CutSeleIcon(LevelComponet* other) {
        if (eng::Image* i = icon.get()) i->gameObject()->SetActive(true);
        if (other && other != this)
            if (eng::Image* i = other->icon.get()) i->gameObject()->SetActive(false);
    }
};

// One talent row of the second hub.
struct TalentItem {
    eng::Ref<eng::GameObject> obj;
    eng::Ref<eng::Text> text_Level;
    int Id = 0;
    eng::Ref<eng::Text> text_Money;
    eng::Ref<eng::Button> btn_LevelUp;
};

// An owned hero skill: its type and its behaviour.
struct SkillObj {
    SkillObj(SkillType type, std::shared_ptr<::SkillBasic> basic)
        : skillType(type), skillBasic(std::move(basic)) {}
    SkillType skillType;
    std::shared_ptr<::SkillBasic> skillBasic;
};

}  // namespace ClassEnum
