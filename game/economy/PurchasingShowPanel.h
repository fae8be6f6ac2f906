#pragma once
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "game/core/ClassEnum.h"
#include "game/core/UiBasic.h"

// The short celebration of a bought pack: one coloured burst per reward kind
// (gold, diamonds, chest, weapon, equipment) appears in a row, flies into the
// hub's counter or button for its kind and vanishes with a sound; then the hub
// plays its effects for newly got items and the panel destroys itself, so each
// purchase makes it anew. It shows in the hub only, after any card reveal.
class PurchasingShowPanel : public UiBasic {
public:
    eng::Ref<eng::ParticleSystem> _parsys_template, _opne_par;
    eng::Ref<eng::GameObject> _Gold_pos, _Dia_pos, _Box_pos, _Weapon_pos, _Euqip_pos;
    eng::Ref<eng::GameObject> _light;
    static void Fields(eng::FieldList<PurchasingShowPanel>& f);

    const eng::Color gold{255 / 255.0f, 236 / 255.0f, 90 / 255.0f, 1};
    const eng::Color dia{255 / 255.0f, 110 / 255.0f, 90 / 255.0f, 1};
    const eng::Color weapon{217 / 255.0f, 166 / 255.0f, 68 / 255.0f, 1};
    const eng::Color euqip{114 / 255.0f, 217 / 255.0f, 68 / 255.0f, 1};
    const eng::Color box{209 / 255.0f, 124 / 255.0f, 255 / 255.0f, 1};
    using List = std::vector<eng::Ref<eng::ParticleSystem>>;
    List goldlist, Dialist, Boxlist, Weaponlist, Euqip_list;

    void OnCreate() override;
    // Builds the bursts and starts their flight; `id` is the pack's product code.
    void Info(const std::string& id);
    void WaitInfo() override;
    // Hides the panel and destroys it.
    void Close() override;

    static constexpr int kRounds = 10;
    static constexpr double kRoundPause = 0.1, kEndPause = 0.2;
    static constexpr float kFlight = 1;

private:
    eng::Routine move();
    // Flies burst i of a list to the hub's place for its kind, or without one to its place on the panel.
    void Fly(List& list, size_t i, eng::Transform* hubTarget, const eng::Ref<eng::GameObject>& place,
             bool keepZ);
    static eng::Transform* HubTarget(ClassEnum::AwaredType kind);
    void Clone(List& list, float x, eng::Color colour);
};
