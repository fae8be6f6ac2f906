/*
 * Takes the most recently freed slot before growing the table; the generation raised at
 * destruction tells successive holders apart.
 */
#include "engine/core/Object.h"

namespace eng {

Object::Object() {
    Slots& t = table_;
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
    Slots& t = table_;
    ++t.gens[slot_];
    t.free.push_back(slot_);
}

}  // namespace eng
