#include "game/core/services/ChestLinks.h"

#include "engine/core/Log.h"
#include "game/core/UiMananger.h"

namespace {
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
    IChestReveal* panel = OpenLive<IChestReveal>(ClassEnum::UIType::CardShowPanel);
    if (panel) panel->CardInfo(ID, rate);
    return panel != nullptr;
}

bool IChestReveal::OpenParadrop(int ID) {
    IChestReveal* panel = OpenLive<IChestReveal>(ClassEnum::UIType::CardShowPanel);
    if (panel) panel->ParadropCardInfo(ID);
    return panel != nullptr;
}

bool INewItemPanel::Show(int id, ClassEnum::TxAwaredType txAwaredType) {
    INewItemPanel* panel = OpenLive<INewItemPanel>(ClassEnum::UIType::UiNewEquip);
    if (panel) panel->Info(id, txAwaredType);
    return panel != nullptr;
}
