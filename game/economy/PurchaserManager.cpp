#include "game/economy/PurchaserManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Sdk.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/economy/PurchasingShowPanel.h"

EW_COMPONENT(PurchaserManager);

eng::Ref<PurchaserManager> PurchaserManager::_instance;

PurchaserManager* PurchaserManager::Get() {
    if (PurchaserManager* m = _instance.get()) return m;
    eng::GameObject* obj = eng::GameObject::Create("PurchaserManager");
    eng::DontDestroyOnLoad(obj);
    return obj->AddComponent<PurchaserManager>();
}

void PurchaserManager::Buy(const std::string& code) {
    Get();  // the listener is in place before the service can answer
    eng::sdk::Purchases().Buy(code);
}

void PurchaserManager::OnCreate() {
    _instance = this;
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
    const bool chest = row->PurchasinType != ClassEnum::PurchasinType::Dia;
    ::PlayerInfo& p = save->PlayerInfo();
    if (chest) {
        // A bought chest is kept in the save before anything else, so it is
        // there even when no reveal can be had now; the bought-chest button of
        // the older hub spends the count.
        p._purchasingBoxCount = SaturatingAdd(p._purchasingBoxCount, 1);
    } else {
        gm->AddDiamond(row->DiaCount);
        EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    }
    save->ManualSave();
    eng::sdk::Purchases().Consume(code);
    if (chest) OpenBoughtChest(p);
    ShowFlyIn(code);
}

void PurchaserManager::ShowFlyIn(const std::string& code) {
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(ClassEnum::UIType::PurchasingShowPanel);
    if (auto* show = ui->GetUibasic<PurchasingShowPanel>(ClassEnum::UIType::PurchasingShowPanel))
        show->Info(code);
}

void PurchaserManager::OpenBoughtChest(::PlayerInfo& p) {
    if (IChestReveal::OpenChest(kPackChest, 1)) p._purchasingBoxCount -= 1;
}
