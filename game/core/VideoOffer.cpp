/*
 * Ties each rewarded video to the offer that asked for it by a request serial. Ask records the
 * serial, PayOut publishes the paid request in g_paying while dispatch runs, and TakePayOut,
 * called inside dispatch, compares the two.
 */
#include "game/core/VideoOffer.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/services/CoreServices.h"

namespace {
// The request whose video is paying now; none outside a pay-out.
VideoRequest g_paying;
}  // namespace

bool VideoOffer::CanAsk(bool checkNetwork) {
    GameMananger* gm = kit::GM();
    if (!gm) return false;
    IAdManager* player = kit::AdPlayer();
    if (!player || !player->getVideo()) {
        kit::Tip(STR::Ad_Hit);
        return false;
    }
    if (checkNetwork && !gm->ComputeNetwork()) {
        kit::Tip(STR::Tip_CheckNet);
        return false;
    }
    return true;
}

bool VideoOffer::Ask(int subject) {
    if (!CanAsk(checkNetwork_)) return false;
    GameMananger* gm = kit::GM();
    gm->ShowRewardAd(adCode_);
    // Read only after ShowRewardAd, so that it is the serial of the new request.
    asked_ = gm->videoRequest.serial;
    subject_ = subject;
    return true;
}

bool VideoOffer::TakePayOut() {
    // Zero is tested first: outside a pay-out g_paying.serial is 0 as well, and the two would
    // match.
    if (!asked_ || g_paying.serial != asked_) {
        eng::Log::Info("a pay-out for ad code " + std::to_string(adCode_) +
                       " that this offer did not ask for is ignored");
        return false;
    }
    asked_ = 0;
    return true;
}

void VideoOffer::PayOut(const VideoRequest& r, const std::function<void()>& dispatch) {
    // Restored afterwards, so a pay-out nested in dispatch does not lose the outer one.
    const VideoRequest outer = g_paying;
    g_paying = r;
    dispatch();
    g_paying = outer;
}
