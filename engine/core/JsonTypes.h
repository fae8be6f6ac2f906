/*
 * Teaches nlohmann::json to convert glm float vectors and Color, so fields of these types work
 * with get and Json(...) like built-in ones. Vectors accept arrays of other lengths, while a
 * colour throws when it has fewer than three numbers.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace eng

// Vectors and colours are written as arrays of numbers; a colour may also be
// read from "#RRGGBB" or "#RRGGBBAA".
namespace nlohmann {
template <glm::length_t N>
struct adl_serializer<glm::vec<N, float, glm::defaultp>> {
    template <class J>
    static void to_json(J& j, const glm::vec<N, float, glm::defaultp>& v) {
        j = J::array();
        for (glm::length_t i = 0; i < N; ++i) j.push_back(v[i]);
    }
    template <class J>
    static void from_json(const J& j, glm::vec<N, float, glm::defaultp>& v) {
        // A short array sets the leading components: [1, 2] read into three leaves the last as it
        // was. Extra elements are ignored.
        for (glm::length_t i = 0; i < N && i < static_cast<glm::length_t>(j.size()); ++i)
            v[i] = j.at(static_cast<size_t>(i)).template get<float>();
    }
};

template <>
struct adl_serializer<eng::Color> {
    template <class J>
    static void to_json(J& j, const eng::Color& c) {
        j = J::array({c.r, c.g, c.b, c.a});
    }
    template <class J>
    static void from_json(const J& j, eng::Color& c) {
        if (j.is_string()) {
            const std::string s = j.template get<std::string>();
            auto hex = [&](size_t at) {
                // Two hex digits become a fraction: "80" is 128, and 128 / 255 is about 0.502.
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            if (s.size() >= 7 && s[0] == '#') {
                // Alpha needs both its digits; with eight characters in all the stray one is
                // ignored and the colour is opaque.
                c = {hex(1), hex(3), hex(5), s.size() >= 9 ? hex(7) : 1.0f};
                return;
            }
            throw std::invalid_argument("colour");
        }
        c.r = j.at(0).template get<float>();
        c.g = j.at(1).template get<float>();
        c.b = j.at(2).template get<float>();
        c.a = j.size() > 3 ? j.at(3).template get<float>() : 1.0f;
    }
};
}  // namespace nlohmann
