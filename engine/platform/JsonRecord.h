#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/MacroForEach.h"

// Plain records <-> JSON, for the save file and server bodies.
//
//   struct Reward { int gold = 0; float scale = 1; std::vector<int> ids; };
//   EW_RECORD(Reward, gold, scale, ids)   // at namespace scope, beside the type
//
// Writing puts every listed member in the listed order. Reading is lenient:
// it sets only the members that are present with a compatible type, keeps
// the current (default) value of missing or mistyped ones, ignores unknown
// members, and never throws. Nested records, std::vector / std::array /
// std::map<std::string, T> / std::optional of anything readable, and enums
// (as integers) work. Floats are written in their shortest round-trip float
// form (0.1f as 0.1), not widened to double.
namespace eng::record {

template <class J>
inline constexpr bool kIsJson =
    std::is_same_v<J, nlohmann::json> || std::is_same_v<J, nlohmann::ordered_json>;

void ew_record_tag() = delete;  // found by ADL for each EW_RECORD type
template <class T>
concept Record = requires(const T* p) {
    ew_record_tag(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsFloatVec : std::false_type {};
template <glm::length_t N>
struct IsFloatVec<glm::vec<N, float, glm::defaultp>> : std::true_type {};

// A float as the double that prints like the float's shortest form.
inline double FloatForJson(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    std::from_chars(buf, res.ptr, d);
    return d;
}

template <class J, class T>
J WriteValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return J(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return J(FloatForJson(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return J(v);
    } else if constexpr (std::is_enum_v<T>) {
        return J(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return J(v);
    } else if constexpr (Record<T>) {
        J j = J::object();
        ew_record_write(j, v);
        return j;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        J a = J::array();
        for (const auto& e : v) a.push_back(WriteValue<J>(e));
        return a;
    } else if constexpr (IsStringMap<T>::value) {
        J o = J::object();
        for (const auto& [k, e] : v) o[k] = WriteValue<J>(e);
        return o;
    } else if constexpr (IsOptional<T>::value) {
        return v ? WriteValue<J>(*v) : J(nullptr);
    } else if constexpr (IsFloatVec<T>::value) {
        J a = J::array();
        for (glm::length_t i = 0; i < T::length(); ++i) a.push_back(J(FloatForJson(v[i])));
        return a;
    } else if constexpr (std::is_same_v<T, Color>) {
        return J::array({FloatForJson(v.r), FloatForJson(v.g), FloatForJson(v.b), FloatForJson(v.a)});
    } else {
        return J(v);
    }
}

// Integral JSON numbers (or floats holding a whole number) within T's range.
template <class T, class J>
bool ReadIntegral(const J& j, T& v) {
    if (j.is_number_unsigned()) {
        const auto u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        v = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 ||
                static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return false;
        }
        v = static_cast<T>(i);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.template get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        // Exact powers of two: casting max() to double would round up past the range.
        const double hi = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lo = std::is_signed_v<T> ? -hi : 0.0;
        if (!(d >= lo && d < hi)) return false;
        v = static_cast<T>(d);
        return true;
    }
    return false;
}

// Sets v from j when the types agree; false (v untouched) otherwise.
template <class J, class T>
bool ReadValue(const J& j, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        v = j.template get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        const double d = j.template get<double>();
        if (std::isfinite(d) && std::isinf(static_cast<T>(d))) return false;
        v = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadIntegral(j, v);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        if (!ReadIntegral(j, u)) return false;
        v = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        v = j.template get<std::string>();
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        ew_record_read(j, v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        // One bad element refuses the whole list: shifting the rest would be worse.
        if (!j.is_array()) return false;
        T tmp;
        tmp.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type elem{};
            if (!ReadValue(e, elem)) return false;
            tmp.push_back(std::move(elem));
        }
        v = std::move(tmp);
        return true;
    } else if constexpr (IsArray<T>::value) {
        // Fixed arrays take what fits; missing places keep their values.
        if (!j.is_array()) return false;
        T tmp = v;
        for (size_t i = 0; i < tmp.size() && i < j.size(); ++i)
            if (!ReadValue(j[i], tmp[i])) return false;
        v = std::move(tmp);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T tmp;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type elem{};
            if (!ReadValue(it.value(), elem)) return false;
            tmp[it.key()] = std::move(elem);
        }
        v = std::move(tmp);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        typename T::value_type inner{};
        if (v) inner = *v;
        if (!ReadValue(j, inner)) return false;
        v = std::move(inner);
        return true;
    } else {
        try {
            T tmp = j.template get<T>();
            v = std::move(tmp);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
}

}  // namespace eng::record

#define EW_RECORD_WRITE_ONE(J, member) j[#member] = ::eng::record::WriteValue<J>(r.member);
#define EW_RECORD_READ_ONE(J, member) \
    if (auto it_ = j.find(#member); it_ != j.end()) ::eng::record::ReadValue(*it_, r.member);

#define EW_RECORD(Type, ...)                                                 \
    [[maybe_unused]] inline void ew_record_tag(const Type*) {}               \
    template <class J, std::enable_if_t<::eng::record::kIsJson<J>, int> = 0> \
    void ew_record_write(J& j, const Type& r) {                              \
        EW_FOR_EACH(EW_RECORD_WRITE_ONE, J, __VA_ARGS__)                     \
    }                                                                        \
    template <class J, std::enable_if_t<::eng::record::kIsJson<J>, int> = 0> \
    void ew_record_read(const J& j, Type& r) {                               \
        EW_FOR_EACH(EW_RECORD_READ_ONE, J, __VA_ARGS__)                      \
    }                                                                        \
    template <class J, std::enable_if_t<::eng::record::kIsJson<J>, int> = 0> \
    void to_json(J& j, const Type& r) {                                      \
        j = J::object();                                                     \
        ew_record_write(j, r);                                               \
    }                                                                        \
    template <class J, std::enable_if_t<::eng::record::kIsJson<J>, int> = 0> \
    void from_json(const J& j, Type& r) {                                    \
        if (j.is_object()) ew_record_read(j, r);                             \
    }

namespace eng {

// Compact ordered JSON of a record, no whitespace; invalid UTF-8 in texts is
// replaced by U+FFFD instead of failing. "{}" if writing fails at all.
template <class T>
std::string WriteRecord(const T& rec) {
    try {
        OrderedJson j = record::WriteValue<OrderedJson>(rec);
        return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    } catch (const std::exception&) {
        return "{}";
    }
}

// Reads a JSON object into out (leniently, see above). false when the text
// is not a JSON object; out is then untouched. Never throws.
template <class T>
bool ReadRecord(std::string_view text, T& out) {
    try {
        OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) return false;
        return record::ReadValue(j, out);
    } catch (const std::exception&) {
        return false;
    }
}

// The same over an already parsed value (server replies parsed once).
template <class J, class T>
bool ReadRecordJson(const J& j, T& out) {
    try {
        return j.is_object() && record::ReadValue(j, out);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace eng
