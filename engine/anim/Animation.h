#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

// Plays named clips on its object: one at a time, or cross-fading from one to
// the next. Clips come from the prefab ("clips": clip objects, or resource
// paths of clip files) or are added at run time.
class Animation : public Behaviour, public AnimationSystem::Client {
public:
    enum class PlayMode { StopSameLayer, StopAll };

    std::string clip;  // the default clip, played on activation when playAutomatically
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default
    bool useUnscaledTime = false;

    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    void AddClip(const std::string& name, float length, WrapMode mode = WrapMode::Default);
    void RemoveClip(const std::string& name);
    int GetClipCount() const {
        Build();
        return static_cast<int>(states_.size());
    }
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const {
        Build();
        return states_;
    }

    // Starts a clip from its beginning, stopping the others; one already
    // playing carries on. False when there is no clip of that name.
    bool Play();
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in and the others out over fadeLength seconds.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // An event on this player's state of the clip only.
    bool AddEvent(const std::string& clipName, AnimationEvent e);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimationTick(float dt) override;
    bool usesUnscaledTime() const override { return useUnscaledTime; }
    static void Fields(FieldList<Animation>& f);

private:
    // Turns the clip list of the prefab into states, on first use (the object may not be active yet).
    void Build() const;
    const AnimationState* Find(const std::string& name) const;
    void Fire(const AnimationEvent& e);

    mutable Json clipSpecs_ = Json::array();
    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable bool built_ = false;
};

}  // namespace eng
