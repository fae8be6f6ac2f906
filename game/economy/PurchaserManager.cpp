/*
 * Turns the purchase service's completion reports into grants and queues a celebration for each.
 * Buy only passes the request on; the listener set in OnCreate leads back to PurchaserEvent, which
 * finds the row, grants, saves, consumes and reveals in that order. The code then waits in flyIns_
 * until OnUpdate finds the hub free and opens the celebration panel.
 */
#include "game/economy/PurchaserManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Sdk.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/economy/PurchasingShowPanel.h"

EW_COMPONENT(PurchaserManager);

eng::Ref<PurchaserManager> PurchaserManager::_instance;

PurchaserManager* PurchaserManager::Get() {
    if (PurchaserManager* m = _instance.get()) return m;
    eng::GameObject* obj = eng::GameObject::Create("PurchaserManager");
    // Reports can arrive, and celebrations can wait, across a scene change, so the object must
    // outlive its scene.
    eng::DontDestroyOnLoad(obj);
    return obj->AddComponent<PurchaserManager>();
}

void PurchaserManager::Buy(const std::string& code) {
    Get();  // the listener is in place before the service can answer
    eng::sdk::Purchases().Buy(code);
}

void PurchaserManager::OnCreate() {
    _instance = this;
    // The service keeps the listener, so it holds a Ref that is tested at each call instead of a
    // bare pointer.
    eng::Ref<PurchaserManager> self(this);
    eng::sdk::Purchases().SetListener(
        [self](const std::string& code) {
            if (PurchaserManager* m = self.get()) m->PurchaserEvent(code);
        },
        [](const std::string& code, const std::string& why) {
            eng::Log::Info("购买未完成 " + code + ": " + why);
        });
}

void PurchaserManager::OnDestroy() {
    // Only the current manager unhooks the listener; an older one destroyed late would otherwise
    // cut off its successor.
    if (_instance.get() == this) {
        _instance = nullptr;
        eng::sdk::Purchases().SetListener({}, {});
    }
}

void PurchaserManager::PurchaserEvent(const std::string& code) {
    const PurchasingData* row = nullptr;
    for (const PurchasingData& r : Data::GetPurchasers())
        if (r.Code == code) {
            row = &r;
            break;
        }
    // This return and the next one leave before Consume, so a purchase that was not granted is not
    // reported as used up.
    if (!row) {
        eng::Log::Error("未包含此商品 " + code);
        return;
    }
    GameMananger* gm = GameMananger::_instance.get();
    SaveManangr* save = SaveManangr::Get();
    if (!gm || !save) {
        eng::Log::Error("购买无法发放 " + code);
        return;
    }
    std::vector<GrantedChest> reveals;
    if (row->PurchasinType == ClassEnum::PurchasinType::Dia) {
        gm->AddDiamond(row->DiaCount);
        EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    } else {
        reveals = GrantPack(*row);
    }
    // Granted and saved before the service hears the product is consumed: a
    // crash in between grants it again at the next start, never not at all.
    save->ManualSave();
    eng::sdk::Purchases().Consume(code);
    for (GrantedChest& chest : reveals) IChestReveal::Reveal(std::move(chest));
    flyIns_.push_back(code);
}

// With 500 gold, no diamonds, EquipID "12|15", no guns and SeniorBox 2, contents gets three
// entries and the result up to three reveals: one for the pack's own cards and one per crate. Ids
// without a table row are left out, and an empty grant adds no reveal.
std::vector<GrantedChest> PurchaserManager::GrantPack(const PurchasingData& row) {
    using Kind = ClassEnum::AwaredType;
    std::vector<CardTypeData> contents;
    if (row.GoldCount > 0) contents.push_back({row.GoldCount, Kind::Gold, 0});
    if (row.DiaCount > 0) contents.push_back({row.DiaCount, Kind::Diamond, 0});
    for (int id : Ids(row.EquipID, "EquipID"))
        if (Data::GetEquipData(id)) contents.push_back({1, Kind::Equip, id});
    for (int id : Ids(row.GunID, "GunID"))
        if (Data::GetGunData(id)) contents.push_back({1, Kind::Weapon, id});
    std::vector<GrantedChest> out;
    IArsenalLink& arsenal = CoreServices::Arsenal();
    if (GrantedChest own = arsenal.GrantCards(std::move(contents)); !own.empty())
        out.push_back(std::move(own));
    // Each legendary crate of the pack is drawn, granted and revealed on its own.
    for (int i = 0; i < row.SeniorBox; ++i)
        if (GrantedChest chest = arsenal.GrantChest(kPackChest, 1); !chest.empty())
            out.push_back(std::move(chest));
    return out;
}

std::vector<int> PurchaserManager::Ids(const std::string& list, const char* column) {
    std::vector<int> ids;
    size_t from = 0;
    // With <= the empty part after a closing bar is still seen: for "12|" the second round starts
    // at 3, the list's size, and is logged. An empty list yields no ids and no error.
    while (from <= list.size() && !list.empty()) {
        const size_t bar = list.find('|', from);
        const std::string part = list.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        int id = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The number must fill the whole part, so "7a" is refused; "12|x|15" gives 12 and 15.
        if (ec == std::errc() && end == part.data() + part.size() && !part.empty())
            ids.push_back(id);
        else
            eng::Log::Error(std::string("PurchaserManager: ") + column + " \"" + list + "\" does not read");
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return ids;
}

void PurchaserManager::OnUpdate() {
    if (flyIns_.empty()) return;
    // The celebration belongs to the hub and comes after the cards: never over
    // a battle, a loading page, a reveal or a pop-up (the panel the pack was
    // bought on may stay open beneath it).
    if (eng::World::Get().activeSceneName() != Constant::StartSceneName || IChestReveal::Busy()) return;
    using T = ClassEnum::UIType;
    if (UiMananger::Get()->PopUpShown({T::UIPurchasePanel, T::UIStoreGiftBags})) return;
    // Copied, because the erase invalidates a reference to the front. At most one purchase leaves
    // the queue per update.
    const std::string code = flyIns_.front();
    flyIns_.erase(flyIns_.begin());
    ShowFlyIn(code);
}

void PurchaserManager::ShowFlyIn(const std::string& code) {
    UiMananger* ui = UiMananger::Get();
    // Opened first, so that the lookup below can find the panel and have it build its bursts.
    ui->OpenUi(ClassEnum::UIType::PurchasingShowPanel);
    if (auto* show = ui->GetUibasic<PurchasingShowPanel>(ClassEnum::UIType::PurchasingShowPanel))
        show->Info(code);
}
