#pragma once

#include "descrParser/NameIndex.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltran::options_codegen {

class Group;

// The answers of the searches through a group's visible groups made within
// one lookup scope, so that a name the step asks again (conditions test the
// same few options over and over) is not searched again. The model stands
// still within a scope, so an answer holds for the whole of it; a new scope
// finds none. An answer names where the entry stands, never the entry, so
// that nothing is kept alive by it.
class SearchAnswers {
public:
    struct Answer {
        // The group whose own list holds the entry, or null when none does.
        Group const* group;
        std::size_t position;
    };

    // The answer given earlier in the query's scope, or null.
    Answer const* find(NameIndex::Query const& query) {
        if (query.scope != scope) {
            scope = query.scope;
            count = 0;
            names.clear();
            for (auto& slot : slots) {
                slot.used = false;
            }
            return nullptr;
        }
        if (slots.empty()) {
            return nullptr;
        }
        for (auto slot = home(query.hash); slots[slot].used; slot = next(slot)) {
            auto const& entry = slots[slot];
            if (entry.hash == query.hash &&
                std::string_view(names).substr(entry.nameStart, entry.nameSize) == query.name) {
                return &entry.answer;
            }
        }
        return nullptr;
    }

    // Keeps the answer to a query that find() has not answered.
    void add(NameIndex::Query const& query, Answer const& answer) {
        if (2 * (count + 1) > slots.size()) {
            grow();
        }
        insert(Slot{query.hash, names.size(), query.name.size(), answer, true});
        names += query.name;
        ++count;
    }

private:
    static constexpr unsigned minimumBits = 6;
    static constexpr std::size_t minimumSlots = std::size_t{1} << minimumBits;

    struct Slot {
        std::size_t hash = 0;
        std::size_t nameStart = 0;
        std::size_t nameSize = 0;
        Answer answer{};
        bool used = false;
    };

    // Fibonacci hashing spreads the hashes over the table.
    std::size_t home(std::size_t hash) const {
        return static_cast<std::size_t>((hash * UINT64_C(0x9E3779B97F4A7C15)) >> shift);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    void insert(Slot const& entry) {
        auto slot = home(entry.hash);
        while (slots[slot].used) {
            slot = next(slot);
        }
        slots[slot] = entry;
    }

    void grow() {
        std::vector<Slot> kept;
        kept.swap(slots);
        slots.assign(kept.empty() ? minimumSlots : 2 * kept.size(), Slot{});
        shift = kept.empty() ? 64 - minimumBits : shift - 1;
        for (auto const& entry : kept) {
            if (entry.used) {
                insert(entry);
            }
        }
    }

    unsigned long scope = 0;
    std::size_t count = 0;
    std::vector<Slot> slots;
    unsigned shift = 64 - minimumBits;
    // The names answered, each with its end mark, one after the other.
    std::string names;
};

} // namespace veltran::options_codegen
