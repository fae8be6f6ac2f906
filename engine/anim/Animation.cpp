/*
 * Keeps a player's clips in two parallel lists, the serialisable specs and the playable states,
 * and runs those states frame by frame. The specs become states on first use, and adding or
 * removing a clip changes both lists together. Playing and cross-fading just set a state's weight
 * and fade values; the tick, received while the component is registered with the animation system,
 * advances them. Events reached during a tick are gathered first and delivered once every state
 * has moved.
 */
#include "engine/anim/Animation.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// A null clip is ignored. An existing clip of the same name is removed first, so names stay unique
// and the newest clip wins, at the end of the list.
void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    Build();
    RemoveClip(name);
    // Kept in the field list too, so a copy of the object has the clips added at run time.
    Json spec = c->ToJson();
    // The name given here replaces the clip's own in the spec, since lookup and removal go by it.
    spec["name"] = name;
    clipSpecs_.push_back(std::move(spec));
    states_.push_back(std::make_unique<AnimationState>(name, std::move(c), wrapMode));
    AnimationState& s = *states_.back();
    if (s.clip().wrapMode != WrapMode::Default) s.wrapMode = s.clip().wrapMode;
}

void Animation::AddClip(const std::string& name, float length, WrapMode mode) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    // A negative length becomes 0.
    c->length = std::max(0.0f, length);
    c->wrapMode = mode;
    AddClip(std::move(c), name);
}

// Building first matters: a clip still waiting in the prefab list would otherwise survive its
// removal and turn up later. It also turns path strings into named objects, which the search below
// can match.
void Animation::RemoveClip(const std::string& name) {
    Build();
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
    if (clipSpecs_.is_array()) {
        for (auto it = clipSpecs_.begin(); it != clipSpecs_.end();) {
            if (it->is_object() && it->value("name", std::string()) == name) {
                it = clipSpecs_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

const AnimationState* Animation::Find(const std::string& name) const {
    Build();
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::GetState(const std::string& name) {
    return const_cast<AnimationState*>(Find(name));
}

bool Animation::Play() {
    Build();
    // With no default clip the first state in list order plays.
    if (clip.empty()) return states_.empty() ? false : Play(states_.front()->name());
    return Play(clip);
}

bool Animation::Play(const std::string& name, PlayMode) {
    Build();
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("Animation on '" + gameObject()->name + "' has no clip '" + name + "'");
        return false;
    }
    for (auto& o : states_)
        if (o.get() != s) o->Halt();
    // A clip already playing is not restarted, but the lines below end any fade: one faded down to
    // 0.4 jumps back to full weight.
    if (!s->enabled()) s->Start(Time::frameCount());
    s->weight = 1;
    s->fadeRate_ = 0;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength, PlayMode) {
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("Animation on '" + gameObject()->name + "' has no clip '" + name + "'");
        return false;
    }
    // Zero or negative lengths switch at once, which also keeps the divisions below from dividing
    // by zero.
    if (fadeLength <= 0) return Play(name);
    if (!s->enabled()) {
        s->Start(Time::frameCount());
        // Only a clip that was not playing starts from weight 0; one already playing fades from
        // the weight it has.
        s->weight = 0;
    }
    s->fadeTarget_ = 1;
    // The rate is weight per second: a fadeLength of 0.5 gives 2 here and -2 for the clips fading
    // out.
    s->fadeRate_ = 1 / fadeLength;
    for (auto& o : states_) {
        if (o.get() == s || !o->enabled()) continue;
        o->fadeTarget_ = 0;
        o->fadeRate_ = -1 / fadeLength;
    }
    return true;
}

void Animation::Stop() {
    Build();
    for (auto& s : states_) s->Halt();
}

void Animation::Stop(const std::string& name) {
    // An unknown name is passed over without the warning that Play gives.
    if (AnimationState* s = GetState(name)) s->Halt();
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->SetTime(0);
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled();
}

bool Animation::isPlaying() const {
    Build();
    for (const auto& s : states_)
        if (s->enabled()) return true;
    return false;
}

bool Animation::AddEvent(const std::string& clipName, AnimationEvent e) {
    AnimationState* s = GetState(clipName);
    if (!s) return false;
    s->AddEvent(std::move(e));
    return true;
}

void Animation::AnimationTick(float dt) {
    Build();
    const std::uint64_t frame = Time::frameCount();
    std::vector<AnimationEvent> fired;
    for (auto& s : states_) {
        // A clip started in this frame waits for the next one, so it is not moved on by time from
        // before its start.
        if (!s->enabled() || s->startFrame_ == frame) continue;
        const bool finished = s->Advance(dt, fired);
        if (finished) s->Halt();
        // A cross-faded clip that has faded out stops.
        if (s->enabled() && s->weight <= 0 && s->fadeRate_ == 0 && s->fadeTarget_ == 0) s->Halt();
    }
    // Handlers may add or remove clips, so they run after the loop over the states. One may also
    // destroy this player, so the reference is tested before any member is used.
    Ref<Animation> self(this);
    for (const AnimationEvent& e : fired) {
        if (!self || !isActiveAndEnabled()) break;  // an event switched the player off
        Fire(e);
    }
}

// A callback takes the event alone. Otherwise each active handler on the object gets it, and the
// named message goes out only if none did.
void Animation::Fire(const AnimationEvent& e) {
    if (e.callback) {
        e.callback(e);
        return;
    }
    GameObject* g = gameObject();
    bool taken = false;
    // The index and the size are read afresh on each turn because a handler may change the
    // component list.
    for (size_t i = 0; i < g->components().size(); ++i) {
        Component* c = g->components()[i].get();
        auto* h = dynamic_cast<AnimationEventHandler*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!h || c->destroyPending() || (b && !b->isActiveAndEnabled())) continue;
        h->OnAnimationEvent(e);
        taken = true;
    }
    if (!taken && !e.functionName.empty()) {
        char buf[32];
        // to_chars ignores the locale and writes no terminator, hence the string built from both
        // ends: 0.5 becomes "0.5".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, e.floatParameter);
        g->SendMessage(e.functionName, ec == std::errc() ? std::string(buf, end) : std::string("0"));
    }
}

void Animation::Build() const {
    if (built_) return;
    // Set before the work, because AddClip calls Build again and would otherwise recurse without
    // end.
    built_ = true;
    auto* self = const_cast<Animation*>(this);
    // This must be a copy: the member is emptied below and refilled by AddClip while the loop
    // reads the old entries.
    const Json specs = clipSpecs_.is_array() ? clipSpecs_ : Json::array();
    // Clips added before the build keep their place after the listed ones.
    std::vector<std::unique_ptr<AnimationState>> added = std::move(states_);
    states_.clear();
    clipSpecs_ = Json::array();
    for (const Json& spec : specs) {
        std::shared_ptr<AnimationClip> c =
            spec.is_string() ? AnimationClip::Load(spec.get<std::string>()) : AnimationClip::FromJson(spec);
        // A clip that yields nothing is dropped from the specs too, as they are rebuilt from the
        // clips that were added.
        if (!c) continue;
        if (c->name.empty()) {
            Log::Error("Animation on '" + gameObject()->name + "' lists a clip without a name");
            continue;
        }
        self->AddClip(c, c->name);
    }
    for (auto& s : added) self->AddClip(std::const_pointer_cast<AnimationClip>(s->clip_), s->name());
}

void Animation::OnCreate() {
    Build();
}

void Animation::OnEnable() {
    World::Get().GetService<AnimationSystem>().Add(this, this);
    // Disabling does not halt the states, so a default clip that was still playing carries on from
    // where it was when the object is enabled again.
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    World::Get().GetService<AnimationSystem>().Remove(this);
}

// Only the specs are listed for the clips; the states are rebuilt from them.
void Animation::Fields(FieldList<Animation>& f) {
    EW_FIELDS(f, Animation, clip, playAutomatically, wrapMode, useUnscaledTime)
        .Add("clips", &Animation::clipSpecs_);
}

EW_COMPONENT(Animation);

}  // namespace eng
