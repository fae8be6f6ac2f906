/*
 * Static entry points that let callers open chests and announce new items without knowing the
 * panel classes. Chest cards are granted through the arsenal first, and only a non-empty chest
 * goes on to Reveal, which opens the panel and hands it the cards.
 */
#include "game/core/services/ChestLinks.h"

#include "engine/core/Log.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

namespace {
// OpenUi reports no result, so success is judged by fetching the panel afterwards. The fetch casts
// to T, so a panel that does not implement T also gives null.
template <class T>
T* OpenLive(ClassEnum::UIType type) {
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(type);
    T* live = ui->GetUibasic<T>(type);
    if (!live) eng::Log::Error(std::string("获取面板失败  面板====>") + ClassEnum::UITypeName(type));
    return live;
}
}  // namespace

bool IChestReveal::OpenChest(int ID, int rate) {
    GrantedChest chest = CoreServices::Arsenal().GrantChest(ID, rate);
    if (chest.empty()) return false;
    // The result of Reveal is ignored: true here means granted, not shown.
    Reveal(std::move(chest));
    return true;
}

bool IChestReveal::OpenParadrop(int /*ID*/) {
    GrantedChest chest = CoreServices::Arsenal().GrantAirdrop();
    if (chest.empty()) return false;
    Reveal(std::move(chest));
    return true;
}

bool IChestReveal::Reveal(GrantedChest chest) {
    IChestReveal* panel = OpenLive<IChestReveal>(ClassEnum::UIType::CardShowPanel);
    if (panel) panel->ShowGranted(std::move(chest));
    return panel != nullptr;
}

bool IChestReveal::Busy() {
    UiMananger* ui = UiMananger::_instance();
    const IChestReveal* panel = ui ? ui->GetUibasic<IChestReveal>(ClassEnum::UIType::CardShowPanel) : nullptr;
    return panel && panel->Revealing();
}

bool INewItemPanel::Show(int id, ClassEnum::TxAwaredType txAwaredType) {
    INewItemPanel* panel = OpenLive<INewItemPanel>(ClassEnum::UIType::UiNewEquip);
    if (panel) panel->Info(id, txAwaredType);
    return panel != nullptr;
}
