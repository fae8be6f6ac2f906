#pragma once
#include <memory>
#include <type_traits>

// Independent copies of plain records (the table rows handed out for editing).
class Clone {
public:
    // A null source gives null; otherwise every field is copied, nested records and lists too.
    template <class T>
    static std::unique_ptr<T> DeepCopy(const T* source) {
        // Only value records can be copied whole; a type holding handles or owners is a programming error.
        static_assert(std::is_copy_constructible_v<T> && !std::is_polymorphic_v<T>,
                      " 数据应该可序列化~~~~~~~~~~~~~~~~~~~ (source)");
        if (!source) return nullptr;
        return std::make_unique<T>(*source);
    }
};
