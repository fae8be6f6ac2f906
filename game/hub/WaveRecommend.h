#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Text.h"

// The small box on the level screen that recommends an attack power and a gun
// for a level. It sits in the hub scene and publishes itself in _instance; the
// hub fills it for the level on show.
class WaveRecommend : public eng::Behaviour {
public:
    static eng::Ref<WaveRecommend> _instance;

    eng::Ref<eng::Text> _ATKDes, _GunDes;  // the two captions
    eng::Ref<eng::Text> _ATK, _Gun;        // the recommended attack and gun
    static void Fields(eng::FieldList<WaveRecommend>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Shows the recommendation of level `id`; a level with no row clears both values.
    void Info(int id);

    // The gun line of a RecommendGUN value: a whole number is a key of the
    // string table (its "_" shown as blanks); anything else, a number that is
    // not whole or does not fit included, is shown as it stands.
    static std::string GunText(const std::string& recommendGun);
};
