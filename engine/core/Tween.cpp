/*
 * Advances tweens and nests them into sequences. TweenManager::Step adds the frame time to each
 * running top-level tween; Goto turns the total elapsed time into a loop index and a position from
 * 0 to 1, eases it and calls Apply. A Sequence is a tween whose Apply drives its children's Goto,
 * so placing a child moves its ownership out of the manager's list. Compact frees killed top-level
 * tweens once no step is running.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <climits>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace eng {

// Keeps slot and generation instead of the pointer, so TargetAlive can tell a destroyed target
// without reading freed memory.
Tween* Tween::SetTarget(Object* target) {
    hasTarget_ = target != nullptr;
    if (target) {
        targetSlot_ = target->slot();
        targetGen_ = target->generation();
    }
    return this;
}

float Tween::FullDuration() const {
    return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) Complete();
    // Set after Complete, since Goto ignores killed tweens, and before the callback, so a nested
    // Kill returns at once.
    killed_ = true;
    if (onKill_) {
        auto f = std::move(onKill_);
        f();
    }
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    Goto(FullDuration());
}

// captured_ stays set, so a replay starts from the value first read, not from where the tween
// ended.
void Tween::Restart() {
    if (killed_) return;
    started_ = false;
    completed_ = false;
    paused_ = false;
    elapsed_ = 0;
    OnRewind();
    Goto(0);
}

// With delay 1, duration 2 and 3 loops, t = 4.5 gives local 3.5, loop 1 and pos 0.75; Yoyo turns
// that into raw 0.25.
void Tween::Goto(float t) {
    if (killed_) return;
    elapsed_ = t;
    if (!started_ && t < delay_) return;
    const float local = std::max(0.0f, t - delay_);
    if (!started_) {
        started_ = true;
        if (!captured_) {
            Capture();
            captured_ = true;
        }
        if (onStart_) onStart_();
    }
    const bool infinite = loops_ < 0;
    const int loops = infinite ? INT_MAX : std::max(loops_, 1);
    bool done;
    int loop;
    float pos;
    if (duration_ <= 0) {
        done = !infinite;
        loop = infinite ? 0 : loops - 1;
        pos = 1;
    } else if (!infinite && local >= duration_ * static_cast<float>(loops)) {
        // Pins the end to the last loop; dividing here would give the first position of a loop
        // past the end.
        done = true;
        loop = loops - 1;
        pos = 1;
    } else {
        done = false;
        loop = static_cast<int>(local / duration_);
        pos = (local - static_cast<float>(loop) * duration_) / duration_;
    }
    float raw = pos;
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) raw = 1 - pos;
    Apply(EaseValue(ease_, raw), raw, loop);
    if (onUpdate_) onUpdate_();
    if (done && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
        if (autoKill_ && !inSequence_) Kill();
    }
}

Sequence* Sequence::Place(float at, Tween* t) {
    if (!t) return this;
    auto owned = World::Get().tweens().Adopt(t);
    if (!owned) return this;  // already placed elsewhere
    // Goto then leaves the finished child unkilled, so a looping sequence can replay it.
    t->inSequence_ = true;
    // The child's length is read only here, so its delay and loops must be set before it is
    // placed. A child of 1.5 at 2 stretches a length of 3 to 3.5.
    duration_ = std::max(duration_, at + t->FullDuration());
    items_.push_back({at, std::move(owned), {}, false});
    return this;
}

Sequence* Sequence::Append(Tween* t) {
    // Appending 2 seconds, then 1, sets lastStart_ to 2, so a Join now runs beside the second
    // tween.
    lastStart_ = duration_;
    return Place(duration_, t);
}

Sequence* Sequence::Join(Tween* t) {
    return Place(lastStart_, t);
}

Sequence* Sequence::Insert(float atTime, Tween* t) {
    lastStart_ = atTime;
    return Place(atTime, t);
}

Sequence* Sequence::Prepend(Tween* t) {
    if (!t) return this;
    const float shift = t->FullDuration();
    // Shifted before Place, or the new tween would move too.
    for (auto& it : items_) it.at += shift;
    duration_ += shift;
    lastStart_ = 0;
    return Place(0, t);
}

Sequence* Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> f) {
    return InsertCallback(duration_, std::move(f));
}

Sequence* Sequence::InsertCallback(float atTime, std::function<void()> f) {
    duration_ = std::max(duration_, atTime);
    items_.push_back({atTime, nullptr, std::move(f), false});
    return this;
}

void Sequence::OnRewind() {
    for (auto& it : items_) {
        it.fired = false;
        if (it.tween) {
            it.tween->started_ = false;
            it.tween->completed_ = false;
            it.tween->elapsed_ = 0;
            it.tween->OnRewind();
        }
    }
}

// Easing set on the sequence itself is ignored: raw 0.5 of 4 seconds is 2, so a child placed at
// 1.5 gets Goto(0.5).
void Sequence::Apply(float, float raw, int loop) {
    const float now = raw * duration_;
    // A new loop starts the children over.
    if (loop != lastLoop_) {
        lastLoop_ = loop;
        OnRewind();
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.tween) {
            Tween* t = it.tween.get();
            if (t->killed_ || t->completed_) continue;
            if (!t->TargetAlive()) {
                t->killed_ = true;
                continue;
            }
            const float local = now - it.at;
            if (local < 0) continue;
            t->Goto(std::min(local, t->FullDuration()));
        } else if (!it.fired && now + 1e-6f >= it.at) {
            it.fired = true;
            if (it.callback) it.callback();
        }
    }
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween* t) {
    for (auto& p : list_) {
        // Leaves a null slot behind instead of erasing, so a running Step keeps its indexes.
        if (p.get() == t) return std::move(p);
    }
    return nullptr;
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    ++stepping_;
    // Fixed up front: tweens made by callbacks wait for the next step.
    const size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = list_[i].get();
        if (!t || t->killed_ || t->paused_ || t->completed_) continue;
        if (!t->TargetAlive()) {
            t->killed_ = true;  // silently: its target is gone
            continue;
        }
        t->Advance(t->unscaled_ ? unscaledDt : scaledDt);
    }
    --stepping_;
    Compact();
}

void TweenManager::Compact() {
    if (stepping_ > 0) return;
    list_.erase(std::remove_if(list_.begin(), list_.end(),
                               [](const std::unique_ptr<Tween>& t) {
                                   return !t || t->killed_ || (t->completed_ && t->autoKill_);
                               }),
                list_.end());
}

// Searches the top-level list only, so a tween inside a sequence is not found by its own target.
int TweenManager::KillTarget(const Object* target, bool complete) {
    int n = 0;
    // Index loop: a completion callback may add tweens.
    for (size_t i = 0; i < list_.size(); ++i) {
        Tween* t = list_[i].get();
        if (t && !t->killed_ && t->IsTargetOf(target)) {
            t->Kill(complete);
            ++n;
        }
    }
    Compact();
    return n;
}

bool TweenManager::IsTweening(const Object* target) const {
    for (const auto& t : list_)
        if (t && t->IsActive() && !t->completed_ && t->IsTargetOf(target)) return true;
    return false;
}

void TweenManager::KillAll() {
    // Sets the flag directly, so neither completion nor kill callbacks run.
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i]) list_[i]->killed_ = true;
    Compact();
}

int TweenManager::count() const {
    int n = 0;
    for (const auto& t : list_)
        if (t && !t->killed_) ++n;
    return n;
}

}  // namespace eng
