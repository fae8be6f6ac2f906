/*
 * Turns a chest or an airdrop into cards the player owns at once. Chest and Airdrop draw the cards
 * and count the opening, then both hand over to Cards, which picks the gun to announce, grants
 * each card and asks for a save. The returned GrantedChest is only for showing, and an empty one
 * means nothing was granted.
 */
#include "game/arsenal/ChestGrant.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/arsenal/CardDraw.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"

namespace ChestGrant {
namespace {
bool Owned(const PlayerInfo& p, int id) {
    return std::any_of(p.weaponDatas.begin(), p.weaponDatas.end(),
                       [id](const ClassEnum::WeaponData& w) { return w.id == id; });
}
// The gun of the highest grade among those the cards bring that the player
// does not own yet: the reveal announces it once.
int NewGun(const PlayerInfo& p, const std::vector<CardTypeData>& cards) {
    int gun = 0, best = 0;
    for (const CardTypeData& c : cards) {
        if (c.awaredType != ClassEnum::AwaredType::Weapon || Owned(p, c.id)) continue;
        auto row = Data::GetGunData(c.id);
        const int grade = row ? row->Grade : 0;
        // Only a strictly higher grade replaces the pick, so the first drawn wins a tie: new guns
        // of grades 2, 4, 4 give the second. The test for 0 lets in a gun without a table row,
        // which counts as grade 0.
        if (gun == 0 || grade > best) {
            gun = c.id;
            best = grade;
        }
    }
    return gun;
}
GameMananger* Manager() {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->playerInfo ? gm : nullptr;
}
}  // namespace

GrantedChest Cards(std::vector<CardTypeData> cards) {
    GameMananger* gm = Manager();
    if (!gm || cards.empty()) return {};
    GrantedChest chest;
    // Must run before the grants, after which the drawn guns could already count as owned.
    chest.newGun = NewGun(*gm->playerInfo, cards);
    for (const CardTypeData& c : cards) gm->AddGun(c, false, false, false);
    chest.cards = std::move(cards);
    SaveManangr::SaveSoon();
    return chest;
}

GrantedChest Chest(int ID, int rate) {
    GameMananger* gm = Manager();
    const BoxData* row = Data::GetBoxData(ID);
    if (!gm || !row) {
        eng::Log::Error("ChestGrant: no chest row " + std::to_string(ID) + "; nothing to open");
        return {};
    }
    PlayerInfo& p = *gm->playerInfo;
    std::vector<CardTypeData> cards = CardDraw::DrawChest(*row, rate, p);
    if (cards.empty()) {
        eng::Log::Error("ChestGrant: chest " + std::to_string(ID) + " gives no cards");
        return {};
    }
    // Counted only once there are cards, so a failed draw leaves the counter alone; the sum
    // saturates instead of overflowing.
    p.OpenBoxTime = SaturatingAdd(p.OpenBoxTime, 1);
    return Cards(std::move(cards));
}

GrantedChest Airdrop() {
    GameMananger* gm = Manager();
    if (!gm) return {};
    gm->playerInfo->OpenBoxTime = SaturatingAdd(gm->playerInfo->OpenBoxTime, 1);
    return Cards(CardDraw::DrawAirdrop());
}

}  // namespace ChestGrant
