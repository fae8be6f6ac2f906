/*
 * Turns JSON lists into typed rows and back, driven by one column list per row type. The macro
 * generates a function returning that list as a tuple, and the reader and writer unfold it at
 * compile time, so a column added there reaches both. Reading goes on past bad cells and rows,
 * collecting problems in an optional report instead of stopping.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/MacroForEach.h"

// Problems found while reading the configuration asset, each naming its list,
// row and column, so a content author can go straight to the line.
struct TableIssues {
    std::vector<std::string> problems;
    void Add(std::string p) { problems.push_back(std::move(p)); }
    bool empty() const { return problems.empty(); }
};

template <class Row, class M>
struct TableColumn {
    const char* name;
    M Row::*member;
};

// Lists the columns of a row record in their asset order; the reader and the
// validator both go through this one list.
#define EW_TABLE_COLUMN_(Row, m)         \
    TableColumn<Row, decltype(Row::m)> { \
#m, &Row::m                      \
    }
// The pointer parameter only selects the overload and is never dereferenced, which is why callers
// pass a null one. Use the macro in the row type's own namespace, so that the templates below find
// the function by argument-dependent lookup.
#define EW_TABLE_ROW(Row, ...)                                                        \
    inline auto TableColumnsOf(const Row*) {                                          \
        return std::make_tuple(EW_FOR_EACH_LIST(EW_TABLE_COLUMN_, Row, __VA_ARGS__)); \
    }

namespace table_detail {

// Returns false without touching out when the cell has the wrong kind, which is what leaves the
// row's zero value in place.
template <class M>
bool ReadCell(const eng::Json& j, M& out) {
    if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<M, float>) {
        if (!j.is_number()) return false;
        out = j.get<float>();
        return true;
    } else if constexpr (std::is_same_v<M, int> || std::is_enum_v<M>) {
        if (!j.is_number_integer()) return false;
        const std::int64_t v = j.get<std::int64_t>();
        // Checked at 64 bits before narrowing: 3000000000 is refused here, where a plain cast to
        // int would change its value. An enum passes on range alone, whether or not an enumerator
        // has that number.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<M>(static_cast<int>(v));
        return true;
    } else {
        // The condition depends on M, so it fails only when a column of another type is really
        // used.
        static_assert(sizeof(M) == 0, "unsupported column type");
    }
}

template <class M>
const char* KindName() {
    if constexpr (std::is_same_v<M, std::string>)
        return "a text";
    else if constexpr (std::is_same_v<M, float>)
        return "a number";
    else
        return "a whole number";
}

}  // namespace table_detail

// Reads one list of rows. Rows keep the zero value of a column that is absent or
// of the wrong kind; every such problem is reported when issues is given.
template <class Row>
std::shared_ptr<std::vector<Row>> ReadTable(const eng::Json& db, const char* list, TableIssues* issues) {
    auto rows = std::make_shared<std::vector<Row>>();
    auto it = db.find(list);
    if (it == db.end() || !it->is_array()) {
        if (issues) issues->Add(std::string("list '") + list + "' is missing or is not a list");
        // Callers get an empty list here, not a null pointer.
        return rows;
    }
    const auto cols = TableColumnsOf(static_cast<const Row*>(nullptr));
    size_t index = 0;
    for (const auto& item : *it) {
        const std::string where = std::string(list) + "[" + std::to_string(index) + "]";
        ++index;
        Row row{};
        if (!item.is_object()) {
            if (issues) issues->Add(where + ": the row is not an object");
            // A zero row still takes the place, so later rows keep the same index as in the asset.
            rows->push_back(row);
            continue;
        }
        size_t known = 0;
        std::apply(
            [&](const auto&... col) {
                auto one = [&](const auto& c) {
                    using M = std::remove_reference_t<decltype(row.*(c.member))>;
                    auto cell = item.find(c.name);
                    if (cell == item.end()) {
                        if (issues) issues->Add(where + ": column '" + c.name + "' is missing");
                        return;
                    }
                    // Counted before the kind is checked: a cell of the wrong kind still belongs
                    // to a known column and must not look like a stray one below.
                    ++known;
                    // ReadCell has to stay the left operand, since it fills the row; with issues
                    // tested first, nothing would be read when no report is wanted.
                    if (!table_detail::ReadCell<M>(*cell, row.*(c.member)) && issues)
                        issues->Add(where + ": column '" + c.name + "' should be " +
                                    table_detail::KindName<M>());
                };
                (one(col), ...);
            },
            cols);
        // Equal counts mean that each member matched a column, so the search by name is skipped.
        // With 4 columns found among 5 members, one is a stray and the loop names it.
        if (issues && known != item.size()) {
            for (auto m = item.begin(); m != item.end(); ++m) {
                bool named = false;
                std::apply([&](const auto&... c) { ((named = named || m.key() == c.name), ...); }, cols);
                if (!named) issues->Add(where + ": column '" + m.key() + "' is not a column of this list");
            }
        }
        rows->push_back(std::move(row));
    }
    return rows;
}

// Writes rows back in column order (fixtures and tools that produce the asset).
template <class Row>
eng::OrderedJson WriteTable(const std::vector<Row>& rows) {
    eng::OrderedJson a = eng::OrderedJson::array();
    const auto cols = TableColumnsOf(static_cast<const Row*>(nullptr));
    for (const Row& r : rows) {
        eng::OrderedJson o = eng::OrderedJson::object();
        std::apply(
            [&](const auto&... c) {
                auto one = [&](const auto& col) {
                    using M = std::remove_cv_t<std::remove_reference_t<decltype(r.*(col.member))>>;
                    // Enums go out as their number, the form that ReadCell accepts back.
                    if constexpr (std::is_enum_v<M>)
                        o[col.name] = static_cast<int>(r.*(col.member));
                    else
                        o[col.name] = r.*(col.member);
                };
                (one(c), ...);
            },
            cols);
        a.push_back(std::move(o));
    }
    return a;
}
