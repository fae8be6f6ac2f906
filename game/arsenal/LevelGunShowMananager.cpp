/*
 * Picks the next milestone gun from the player's wave once at start, fills the teaser from the
 * gun's table row and a language text, and connects the tap. OfferGun checks ownership at each
 * tap, then hands the gun id to the unlock panel through GameMananger.
 */
#include "game/arsenal/LevelGunShowMananager.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/RegistrySprites.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"

EW_COMPONENT(LevelGunShowMananager);

void LevelGunShowMananager::Fields(eng::FieldList<LevelGunShowMananager>& f) {
    EW_FIELDS(f, LevelGunShowMananager, _AWM, _MG34, _AK47, _icon, _name, _des, _nameText);
}

LevelGunShowMananager::Milestone LevelGunShowMananager::ForWave(int wave) {
    // The limits are inclusive: wave 10 still heads for gun 4, wave 11 moves on to gun 16 at level
    // 20, and wave 31 gets the empty milestone.
    if (wave <= 10) return {4, 10};
    if (wave <= 20) return {16, 20};
    if (wave <= 30) return {8, 30};
    return {};
}

const std::string& LevelGunShowMananager::PlateOf(int id) const {
    if (id == 16) return _AWM;
    if (id == 8) return _MG34;
    return _AK47;
}

void LevelGunShowMananager::OnStart() {
    _PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    const Milestone m = ForWave(_PlayerInfo->wave);
    gunId = m.gunId;
    if (m.gunId == 0) {
        // Returns before the listener is added, so a hidden teaser has no tap to answer.
        gameObject()->SetActive(false);
        return;
    }
    const ::GunData* row = Data::GetGunRow(m.gunId);
    const std::string name = row ? GunTypeName(row->gunType) : "";
    std::string text = MyGame::GetStrLanguage(STR::LevelGun_Uplock);
    // Only the first "{0}" is replaced, three characters by the level; a text without it is shown
    // as it stands.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(m.level));
    if (eng::Text* t = _des.get()) t->text = text;
    RegistrySprites::Put(_name.get(), PlateOf(m.gunId));
    if (eng::Text* t = _nameText.get()) t->text = name;
    RegistrySprites::Put(_icon.get(), row ? ResourceMananger::GetWeaponIconSprite(row->gunType) : "");
    if (eng::Button* b = gameObject()->GetComponent<eng::Button>())
        b->onClick.AddListener(this, [this] { OfferGun(); });
}

void LevelGunShowMananager::OfferGun() {
    if (gunId == 0 || !_PlayerInfo) return;
    const auto& owned = _PlayerInfo->weaponDatas;
    // The teaser stays up for a gun already owned, but its tap then does nothing.
    if (std::any_of(owned.begin(), owned.end(), [this](const auto& w) { return w.id == gunId; })) return;
    GameMananger* gm = GameMananger::_instance.get();
    UiMananger* ui = UiMananger::Get();
    if (!gm || !ui) return;
    // Stored before the panel opens, so the id is in place when the panel's opening code runs.
    gm->UnlockIndexEquip = gunId;
    ui->OpenUi(ClassEnum::UIType::UIUnlockPanel);
}
