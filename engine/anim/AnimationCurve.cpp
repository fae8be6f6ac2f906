/*
 * Builds, evaluates and serialises keyed curves. The constructor and AddKey both keep the keys in
 * time order, which Evaluate relies on for its binary search. JSON reading works out missing
 * tangents first and then goes through the same constructor.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, so two keys at one time make a
    // step: just before it the curve nears the first value, and between other keys the step itself
    // gives the last.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // From (0, 0) to (2, 4) the slope is 2, and Evaluate(1) gives 2. Equal times get slope 0
    // instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Key k) {
    // Inserts after keys of equal time, matching the constructor's order.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float t, const Key& key) { return t < key.time; });
    keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The two checks above put t strictly between the first and last key times, so hi is neither
    // begin nor end and hi - 1 exists.
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (t - a.time) / span;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are per second while u runs from 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void to_json(Json& j, const AnimationCurve& c) {
    j = Json::array();
    for (const auto& k : c.keys()) j.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
}

void from_json(const Json& j, AnimationCurve& c) {
    struct Read {
        AnimationCurve::Key key;
        bool tangents;
    };
    std::vector<Read> read;
    for (const Json& k : j) {
        // A key of fewer than two numbers throws; with three, the third is ignored.
        Read r{{k.at(0).get<float>(), k.at(1).get<float>(), 0, 0}, k.size() >= 4};
        if (r.tangents) {
            r.key.inTangent = k.at(2).get<float>();
            r.key.outTangent = k.at(3).get<float>();
        }
        read.push_back(r);
    }
    // Slopes need neighbours in time order, so sorting comes first, with each key's tangent flag
    // moving along with it.
    std::stable_sort(read.begin(), read.end(),
                     [](const Read& a, const Read& b) { return a.key.time < b.key.time; });
    // Two-number keys get straight-line tangents to their neighbours.
    auto slope = [&](size_t a, size_t b) {
        const float dt = read[b].key.time - read[a].key.time;
        return dt != 0 ? (read[b].key.value - read[a].key.value) / dt : 0.0f;
    };
    std::vector<AnimationCurve::Key> keys;
    for (size_t i = 0; i < read.size(); ++i) {
        AnimationCurve::Key k = read[i].key;
        if (!read[i].tangents) {
            // For [[0,0],[1,2],[3,2]] the middle key gets inTangent 2 and outTangent 0. The outer
            // tangents of the end keys stay 0, as Evaluate holds the value flat there.
            if (i > 0) k.inTangent = slope(i - 1, i);
            if (i + 1 < read.size()) k.outTangent = slope(i, i + 1);
        }
        keys.push_back(k);
    }
    c = AnimationCurve(std::move(keys));
}

}  // namespace eng
