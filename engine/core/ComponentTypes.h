#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonTypes.h"
#include "engine/core/Log.h"
#include "engine/core/MacroForEach.h"

namespace eng {

// Finds the targets of references: paths from the prefab's root ("." is the
// root itself), or indices
// into a list of objects outside a cloned tree.
struct RefResolver {
    GameObject* root = nullptr;
    const std::vector<Object*>* external = nullptr;
    GameObject* Resolve(const std::string& path) const;
};

// State of one prefab being built.
struct BuildContext {
    GameObject* root = nullptr;
    const std::vector<Object*>* external = nullptr;
    std::vector<std::function<void()>> pending;  // references, set once the whole tree exists
    RefResolver resolver() const { return {root, external}; }
};

// Collects references while a tree is written out.
struct WriteContext {
    GameObject* root = nullptr;
    std::vector<Object*>* external = nullptr;
    Json RefTo(Object* target) const;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<Ref<T>, A>> : std::true_type {
    using Target = T;
};

template <class U>
Object* TargetOf(GameObject* g) {
    if constexpr (std::is_same_v<U, GameObject>) {
        return g;
    } else {
        return g ? g->GetComponent<U>() : nullptr;
    }
}
}  // namespace detail

// The serialised fields of one component class: read from prefab JSON, and
// written back out when an object is cloned.
template <class T>
class FieldList {
public:
    struct Entry {
        std::string name;
        std::function<void(T&, const Json&, BuildContext&)> read;
        std::function<void(const T&, Json&, const WriteContext&)> write;
    };

    // Members of a base class may be listed too.
    template <class M, class B>
    FieldList& Add(const char* name, M B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        Entry e{std::string(name), {}, {}};
        e.read = [member](T& obj, const Json& j, BuildContext& ctx) { ReadInto(obj.*member, j, ctx); };
        e.write = [member](const T& obj, Json& j, const WriteContext& w) { j = WriteOut(obj.*member, w); };
        entries.push_back(std::move(e));
        return *this;
    }
    std::vector<Entry> entries;

private:
    template <class M>
    static void ReadInto(M& field, const Json& j, BuildContext& ctx) {
        if constexpr (detail::IsRef<M>::value) {
            using U = typename detail::IsRef<M>::Target;
            M* slot = &field;
            const Json spec = j;
            const RefResolver r = ctx.resolver();
            ctx.pending.push_back([slot, spec, r] { *slot = Ref<U>(ResolveRef<U>(spec, r)); });
        } else if constexpr (detail::IsRefVector<M>::value) {
            using U = typename detail::IsRefVector<M>::Target;
            if (!j.is_array()) return;
            M* slot = &field;
            const Json spec = j;
            const RefResolver r = ctx.resolver();
            ctx.pending.push_back([slot, spec, r] {
                slot->clear();
                for (const auto& e : spec) slot->push_back(Ref<U>(ResolveRef<U>(e, r)));
            });
        } else {
            try {
                field = j.get<M>();
            } catch (const std::exception& ex) {
                Log::Error(std::string("prefab field has the wrong type: ") + ex.what());
            }
        }
    }
    template <class U>
    static U* ResolveRef(const Json& spec, const RefResolver& ctx) {
        if (spec.is_object() && spec.contains("$ext") && ctx.external) {
            const size_t i = spec["$ext"].get<size_t>();
            if (i < ctx.external->size()) return dynamic_cast<U*>((*ctx.external)[i]);
            return nullptr;
        }
        if (!spec.is_string() || spec.get<std::string>().empty()) return nullptr;  // "" is no reference
        GameObject* g = ctx.Resolve(spec.get<std::string>());
        if (!g) {
            Log::Error("prefab reference '" + spec.get<std::string>() + "' names no object");
            return nullptr;
        }
        return dynamic_cast<U*>(detail::TargetOf<U>(g));
    }
    template <class M>
    static Json WriteOut(const M& field, const WriteContext& w) {
        if constexpr (detail::IsRef<M>::value) {
            return w.RefTo(field.get());
        } else if constexpr (detail::IsRefVector<M>::value) {
            Json a = Json::array();
            for (const auto& r : field) a.push_back(w.RefTo(r.get()));
            return a;
        } else {
            return Json(field);
        }
    }
};

// The component classes that prefabs and scenes can name.
class ComponentTypes {
public:
    struct TypeInfo {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(Component&, const Json&, BuildContext&)> read;
        std::function<void(const Component&, Json&, const WriteContext&)> write;
    };

    template <class T>
    static bool Register(const std::string& name) {
        TypeInfo info;
        info.name = name;
        info.type = typeid(T);
        info.make = [] { return std::make_unique<T>(); };
        auto fields = std::make_shared<FieldList<T>>();
        if constexpr (requires(FieldList<T> & f) { T::Fields(f); }) T::Fields(*fields);
        info.read = [fields](Component& c, const Json& j, BuildContext& ctx) {
            T& t = static_cast<T&>(c);
            for (auto& e : fields->entries)
                if (auto it = j.find(e.name); it != j.end()) e.read(t, *it, ctx);
        };
        info.write = [fields](const Component& c, Json& j, const WriteContext& w) {
            const T& t = static_cast<const T&>(c);
            for (auto& e : fields->entries) e.write(t, j[e.name], w);
        };
        Add(std::move(info));
        return true;
    }
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);

private:
    static void Add(TypeInfo info);
};

}  // namespace eng

// Registers a component class under its own name, for prefabs and scenes.
// Adds members that go by their own names in prefab JSON, each named once:
//   EW_FIELDS(f, Slider, minValue, maxValue).Add("value", &Slider::value_);
// is f.Add("minValue", &Slider::minValue).Add("maxValue", &Slider::maxValue)
// and goes on as a chain for members stored under another name.
#define EW_FIELDS(f, Class, ...) (f) EW_FOR_EACH(EW_FIELD_ADD_, Class, __VA_ARGS__)
#define EW_FIELD_ADD_(Class, member) .Add(#member, &Class::member)

#define EW_COMPONENT(Class) \
    static const bool ew_registered_##Class [[maybe_unused]] = ::eng::ComponentTypes::Register<Class>(#Class)
#define EW_COMPONENT_AS(Class, Name) \
    static const bool ew_registered_##Class [[maybe_unused]] = ::eng::ComponentTypes::Register<Class>(Name)
