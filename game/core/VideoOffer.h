#pragma once

// The rule of every button that pays with a rewarded video: a video must be
// ready (else the tip Ad_Hit), then, where the button asks, the network (else
// the tip Tip_CheckNet); only then is the video requested with its ad code.
// The offer also remembers that it asked, so a pay-out counts once and only
// for a video this offer asked for.
class VideoOffer {
public:
    explicit VideoOffer(int adCode, bool checkNetwork = true)
        : adCode_(adCode), checkNetwork_(checkNetwork) {}

    // Asks for the video; false (after its tip) when none can be shown.
    bool Ask();
    // A pay-out arrived: true once per video asked for, then false until the next ask.
    bool TakePayOut();
    bool asked() const { return asked_; }
    int adCode() const { return adCode_; }

private:
    int adCode_;
    bool checkNetwork_;
    bool asked_ = false;
};
