#pragma once

// The novice guide as the second hub and the reward boxes reach it. The guide
// builds on the core and installs itself; without it no guide step runs.
class IGuideStep {
public:
    virtual ~IGuideStep() = default;
    // NoviceGuidePanel._novId: the running step, 0 for none.
    virtual int NovId() const = 0;
    // NoviceGuidePanel.NovExit: ends the running step.
    virtual void NovExit() = 0;
    // NoviceGuidePanel.OpenNov: asks for step novID.
    virtual void OpenNov(int novID) = 0;

    // The installed guide, or null.
    static IGuideStep* Live();
    static void Install(IGuideStep* guide);  // not owned; nullptr removes it
};
