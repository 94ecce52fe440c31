#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veltran::options_codegen {

// The position of the first entry of each whole name in a list of named
// features, so that the many lookups of one set-up step do not each scan the
// list. Names are public fields that a caller may change between any two
// calls, unseen by the index, so an index answers only while a Scope is
// open, and the first lookup of each scope checks it against the list: every
// entry and every name as the index was made from them, or the index is made
// again. Outside a scope a lookup scans the list, which is what the few
// lookups of a single question cost anyway.
class NameIndex {
public:
    // The span of one public call that makes many lookups in a model that
    // stands still meanwhile (plugging, expansion). Scopes nest; only the
    // outermost one counts, and what it kept answers in a later one only
    // once checked there.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(Scope const&) = delete;
        Scope& operator=(Scope const&) = delete;

        // The number of the open outermost scope, or 0 while none is open.
        static unsigned long current();
    };

    // What a lookup asks, made once for a search through many lists: the
    // name, its hash and the scope open at the time.
    struct Query {
        explicit Query(std::string const& name)
            : name(name), hash(hashOf(name)), scope(Scope::current()) {}

        std::string const& name;
        std::size_t hash;
        unsigned long scope;
    };

    // Where no entry is.
    static constexpr std::size_t npos = SIZE_MAX;

    // The position of the first non-empty entry whose name (as `nameOf`
    // gives it) is exactly the query's, or npos.
    template <class T, class NameOf>
    std::size_t locate(std::vector<std::shared_ptr<T>> const& list, Query const& query,
                       NameOf const& nameOf) {
        auto const& [name, hash, scope] = query;
        if (scope == 0) {
            return scan(list, name, nameOf);
        }
        // The list's storage and length are checked within a scope too, so
        // that no position outlives the entries it points into.
        if (madeIn != scope || list.data() != indexedData || list.size() != entries.size()) {
            if (!madeFrom(list, nameOf)) {
                make(list, nameOf);
            }
            indexedData = list.data();
            madeIn = scope;
        }
        // Most lookups miss (a search through the visible groups asks every
        // group): the filter answers most misses from a few cache lines
        // that stay near, and a miss seldom meets a slot of the same hash.
        auto const bit = hash & (filter.size() * 64 - 1);
        if (((filter[bit / 64] >> (bit % 64)) & 1) == 0) {
            return npos;
        }
        for (auto slot = home(hash); slots[slot].position != empty; slot = next(slot)) {
            auto const& [slotHash, position] = slots[slot];
            if (slotHash == hash) {
                auto const& entry = list[position];
                if (entry && nameOf(*entry) == name) {
                    return position;
                }
            }
        }
        return npos;
    }

private:
    static constexpr std::size_t empty = npos;

    static std::size_t hashOf(std::string const& name) {
        return std::hash<std::string_view>()(name);
    }

    template <class T, class NameOf>
    static std::size_t scan(std::vector<std::shared_ptr<T>> const& list, std::string const& name,
                            NameOf const& nameOf) {
        for (std::size_t position = 0; position < list.size(); ++position) {
            if (list[position] && nameOf(*list[position]) == name) {
                return position;
            }
        }
        return npos;
    }

    struct Slot {
        std::size_t hash = 0;
        std::size_t position = empty;
    };

    // Fibonacci hashing spreads the hashes over the table.
    std::size_t home(std::size_t hash) const {
        return static_cast<std::size_t>((hash * UINT64_C(0x9E3779B97F4A7C15)) >> shift);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    // Whether `text` is the `size` characters at `data`; inline, since the
    // names checked are short and many.
    static bool sameText(std::string const& text, char const* data, std::size_t size) {
        if (text.size() != size) {
            return false;
        }
        char const* own = text.data();
        for (; size >= 8; size -= 8, own += 8, data += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, own, 8);
            std::memcpy(&b, data, 8);
            if (a != b) {
                return false;
            }
        }
        for (; size > 0; --size) {
            if (*own++ != *data++) {
                return false;
            }
        }
        return true;
    }

    // Whether every entry of `list` and its name are those the index was
    // made from, in order.
    template <class T, class NameOf>
    bool madeFrom(std::vector<std::shared_ptr<T>> const& list, NameOf const& nameOf) const {
        // No table before the first index is made.
        if (slots.empty() || list.size() != entries.size()) {
            return false;
        }
        std::size_t start = 0;
        for (std::size_t position = 0; position < list.size(); ++position) {
            auto const* const entry = list[position].get();
            if (entry != entries[position]) {
                return false;
            }
            auto const end = nameEnds[position];
            if (entry && !sameText(nameOf(*entry), names.data() + start, end - start)) {
                return false;
            }
            start = end;
        }
        return true;
    }

    template <class T, class NameOf>
    void make(std::vector<std::shared_ptr<T>> const& list, NameOf const& nameOf) {
        unsigned bits = 3;
        while ((std::size_t{1} << bits) < 2 * list.size() + 1) {
            ++bits;
        }
        slots.assign(std::size_t{1} << bits, Slot{});
        shift = 64 - bits;
        // Four to eight bits an entry, a power of two of 64-bit words.
        filter.assign(std::size_t{1} << (bits > 5 ? bits - 5 : 0), 0);
        entries.clear();
        names.clear();
        nameEnds.clear();
        for (std::size_t position = 0; position < list.size(); ++position) {
            auto const* const entry = list[position].get();
            entries.push_back(entry);
            if (entry) {
                add(list, position, nameOf);
                names += nameOf(*entry);
            }
            nameEnds.push_back(names.size());
        }
    }

    // Indexes the entry at `position` unless an earlier one bears its name.
    template <class T, class NameOf>
    void add(std::vector<std::shared_ptr<T>> const& list, std::size_t position,
             NameOf const& nameOf) {
        auto const& name = nameOf(*list[position]);
        auto const hash = hashOf(name);
        auto const bit = hash & (filter.size() * 64 - 1);
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
        auto slot = home(hash);
        for (; slots[slot].position != empty; slot = next(slot)) {
            if (slots[slot].hash == hash && nameOf(*list[slots[slot].position]) == name) {
                return;
            }
        }
        slots[slot] = Slot{hash, position};
    }

    // The scope the index was last checked or made in; 0 before the first.
    unsigned long madeIn = 0;
    void const* indexedData = nullptr;
    std::vector<Slot> slots;
    // A bit for the hash of every name indexed: a clear bit is a sure miss.
    std::vector<std::uint64_t> filter;
    // What the index was made from: the entries, their names one after the
    // other, and where each entry's name ends.
    std::vector<void const*> entries;
    std::string names;
    std::vector<std::size_t> nameEnds;
    unsigned shift = 63;
};

} // namespace veltran::options_codegen
