#pragma once
#include <cstdint>
#include <functional>

// One rewarded video as it was asked for: its ad code and the number of the
// request (0: none). The advertising layer keeps it with the video it shows,
// so the pay-out carries the code the video was asked with, whatever was
// asked for since.
struct VideoRequest {
    int code = 0;
    std::uint64_t serial = 0;
};

// The rule of every button that pays with a rewarded video: a video must be
// ready (else the tip Ad_Hit), then, where the button asks, the network (else
// the tip Tip_CheckNet); only then is the video requested with its ad code.
// The offer remembers the request, so it pays once, and only for the video it
// asked for, with what it asked for (the subject: an effect, a slot).
class VideoOffer {
public:
    explicit VideoOffer(int adCode, bool checkNetwork = true)
        : adCode_(adCode), checkNetwork_(checkNetwork) {}

    // Asks for the video; false (after its tip) when none can be shown.
    bool Ask(int subject = 0);
    // Inside a pay-out of this offer's code: true once for the video this offer
    // asked for, then false until the next ask. False for any other pay-out.
    bool TakePayOut();
    // Drops the request: its video, still on its way, then pays nothing here.
    void Forget() { asked_ = 0; }
    // What the last ask was for.
    int subject() const { return subject_; }
    bool asked() const { return asked_ != 0; }
    int adCode() const { return adCode_; }

    // The checks of Ask alone, tips included: true when a video may be asked for.
    static bool CanAsk(bool checkNetwork = true);
    // The advertising layer pays the video of request r by running dispatch;
    // offers asked with r take the pay-out inside it.
    static void PayOut(const VideoRequest& r, const std::function<void()>& dispatch);

private:
    int adCode_;
    bool checkNetwork_;
    std::uint64_t asked_ = 0;  // the serial of the request asked for
    int subject_ = 0;
};
