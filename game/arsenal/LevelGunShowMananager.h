#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"

// The hub's teaser of the next milestone gun: which gun the coming tens of
// levels unlock, with its picture, its name plate and the level that brings it.
// It decides once, when it starts; past the last milestone it hides itself.
// A tap offers the gun for gold at once, through the unlock panel.
class LevelGunShowMananager : public eng::Behaviour {
public:
    // ---- scene fields ----
    std::string _AWM, _MG34, _AK47;  // name-plate pictures
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _name;
    eng::Ref<eng::Text> _des;
    eng::Ref<eng::Text> _nameText;  // the gun's name, drawn over its plate
    static void Fields(eng::FieldList<LevelGunShowMananager>& f);

    ::PlayerInfo* _PlayerInfo = nullptr;
    int gunId = 0;  // the gun shown, 0 once hidden

    // The milestone a wave is heading for: the gun and the level that brings it.
    struct Milestone {
        int gunId = 0;  // 0: past the last milestone
        int level = 0;
        bool operator==(const Milestone&) const = default;
    };
    static Milestone ForWave(int wave);

    void OnStart() override;
    // The tap: the unlock panel for the gun shown, unless the player has it already.
    void OfferGun();

private:
    const std::string& PlateOf(int id) const;
};
