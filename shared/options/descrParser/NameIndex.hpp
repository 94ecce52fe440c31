#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veltran::options_codegen {

// The position of the first entry of each whole name in a list of named
// features, so that a lookup by name does not scan the list. The index holds
// positions and the hashes of the names, in one array, and compares a name
// with the entry itself: a lookup touches the table and the entry only. It
// follows the list through its storage and length: it is made again when
// either has changed since, when an entry it points to no longer bears the
// name it was indexed under, and whenever its owner asks (before each set-up
// step), which covers entries replaced or renamed in place.
class NameIndex {
public:
    // The hash a lookup takes, made once for a search through many lists.
    static std::size_t hashOf(std::string const& name) {
        return std::hash<std::string_view>()(name);
    }

    // Where no entry is.
    static constexpr std::size_t npos = SIZE_MAX;

    // The position of the first entry whose name (as `nameOf` gives it) is
    // exactly `name`, or npos; `hash` is hashOf(name).
    template <class T, class NameOf>
    std::size_t locate(std::vector<std::shared_ptr<T>> const& list, std::string const& name,
                       std::size_t hash, NameOf const& nameOf) {
        if (list.data() != indexedData || list.size() != indexedSize) {
            make(list, nameOf);
        }
        // Most lookups miss (a search through the visible groups asks every
        // group), and a miss seldom meets a slot of the same hash.
        for (auto slot = home(hash);; slot = next(slot)) {
            auto const& [slotHash, position] = slots[slot];
            if (position == empty) {
                return npos;
            }
            if (slotHash == hash) {
                return locateAmongEqualHashes(list, name, hash, nameOf, slot);
            }
        }
    }

    // Makes the index again at its next use.
    void invalidate() {
        indexedData = nullptr;
        indexedSize = 0;
        slots.assign(2, Slot{});
        shift = 63;
    }

private:
    static constexpr std::size_t empty = npos;

    // The rest of a lookup from the first slot of the name's hash, `slot`.
    template <class T, class NameOf>
    std::size_t locateAmongEqualHashes(std::vector<std::shared_ptr<T>> const& list,
                                       std::string const& name, std::size_t hash,
                                       NameOf const& nameOf, std::size_t slot) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool stale = false;
            for (; slots[slot].position != empty; slot = next(slot)) {
                auto const& [slotHash, position] = slots[slot];
                if (slotHash != hash) {
                    continue;
                }
                auto const& entry = list[position];
                if (entry && nameOf(*entry) == name) {
                    return position;
                }
                // Another name of the same hash, or an entry that no longer
                // bears the name it was indexed under.
                if (!entry || hashOf(nameOf(*entry)) != slotHash) {
                    stale = true;
                    break;
                }
            }
            if (!stale) {
                return npos;
            }
            make(list, nameOf);
            slot = home(hash);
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

    template <class T, class NameOf>
    void make(std::vector<std::shared_ptr<T>> const& list, NameOf const& nameOf) {
        unsigned bits = 3;
        while ((std::size_t{1} << bits) < 2 * list.size() + 1) {
            ++bits;
        }
        slots.assign(std::size_t{1} << bits, Slot{});
        shift = 64 - bits;
        for (std::size_t position = 0; position < list.size(); ++position) {
            if (list[position]) {
                add(list, position, nameOf);
            }
        }
        indexedData = list.data();
        indexedSize = list.size();
    }

    // Indexes the entry at `position` unless an earlier one bears its name.
    template <class T, class NameOf>
    void add(std::vector<std::shared_ptr<T>> const& list, std::size_t position,
             NameOf const& nameOf) {
        auto const& name = nameOf(*list[position]);
        auto const hash = hashOf(name);
        auto slot = home(hash);
        for (; slots[slot].position != empty; slot = next(slot)) {
            if (slots[slot].hash == hash && nameOf(*list[slots[slot].position]) == name) {
                return;
            }
        }
        slots[slot] = Slot{hash, position};
    }

    void const* indexedData = nullptr;
    std::size_t indexedSize = 0;
    // An empty table until the first index is made.
    std::vector<Slot> slots = std::vector<Slot>(2);
    unsigned shift = 63;
};

} // namespace veltran::options_codegen
