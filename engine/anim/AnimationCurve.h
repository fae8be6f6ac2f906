#pragma once
#include <vector>

#include "engine/core/JsonTypes.h"

namespace eng {

// A value over time through keys with tangents (cubic Hermite between keys),
// held flat before the first key and after the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    void AddKey(Key k);
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

// [[time, value], [time, value, inTangent, outTangent], ...]
void to_json(Json& j, const AnimationCurve& c);
void from_json(const Json& j, AnimationCurve& c);

}  // namespace eng
