#include "game/core/VideoOffer.h"

#include "engine/core/Log.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/services/CoreServices.h"

bool VideoOffer::Ask() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) return false;
    IAdManagerHost* host = CoreServices::AdManager();
    IAdManager* player = host ? host->AdPlayer() : nullptr;
    if (!player || !player->getVideo()) {
        gm->ShowTips(MyGame::GetStrLanguage(STR::Ad_Hit));
        return false;
    }
    if (checkNetwork_ && !gm->ComputeNetwork()) {
        gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_CheckNet));
        return false;
    }
    asked_ = true;
    gm->ShowRewardAd(adCode_);
    return true;
}

bool VideoOffer::TakePayOut() {
    if (!asked_) {
        eng::Log::Info("a pay-out for ad code " + std::to_string(adCode_) +
                       " that was not asked for is ignored");
        return false;
    }
    asked_ = false;
    return true;
}
