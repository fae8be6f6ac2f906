#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {
struct SlotTable {
    std::vector<std::uint32_t> gens;
    std::vector<std::uint32_t> free;
};
SlotTable& Table() {
    static SlotTable t;
    return t;
}
}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.gens.size());
        t.gens.push_back(1);
    }
    gen_ = t.gens[slot_];
}

Object::~Object() {
    SlotTable& t = Table();
    ++t.gens[slot_];
    t.free.push_back(slot_);
}

bool Object::IsLive(std::uint32_t slot, std::uint32_t gen) {
    const SlotTable& t = Table();
    return slot < t.gens.size() && t.gens[slot] == gen;
}

}  // namespace eng
