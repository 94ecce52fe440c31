#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace example {

// A hash table whose entries are never removed, held in one array: a lookup
// touches one or two cache lines where a node-based map follows pointers to
// nodes spread over the heap. The caller hashes the key.
template <class Key, class Value> class FlatTable {
public:
    // Room for `expected` entries before the table grows.
    explicit FlatTable(std::size_t expected) { resize(expected * 2); }

    // The value of `key`, or null.
    Value const* find(Key const& key, std::size_t hash) const {
        for (auto index = home(hash);; index = (index + 1) & mask) {
            auto const& slot = slots[index];
            if (!slot.used) {
                return nullptr;
            }
            if (slot.hash == hash && slot.key == key) {
                return &slot.value;
            }
        }
    }

    // Adds `key` with `value` unless it is there; gives the value it holds
    // and whether it was added. The value is copied out: a later insert may
    // move it.
    std::pair<Value, bool> insert(Key const& key, std::size_t hash, Value const& value) {
        if ((count + 1) * 2 > slots.size()) {
            resize(slots.size() * 2);
        }
        for (auto index = home(hash);; index = (index + 1) & mask) {
            auto& slot = slots[index];
            if (!slot.used) {
                slot = Slot{hash, true, key, value};
                ++count;
                return {value, true};
            }
            if (slot.hash == hash && slot.key == key) {
                return {slot.value, false};
            }
        }
    }

    std::size_t size() const { return count; }

private:
    struct Slot {
        std::size_t hash = 0;
        bool used = false;
        Key key{};
        Value value{};
    };

    // Fibonacci hashing spreads keys whose low bits agree, such as aligned
    // pointers.
    std::size_t home(std::size_t hash) const {
        return static_cast<std::size_t>((hash * UINT64_C(0x9E3779B97F4A7C15)) >> shift);
    }

    void resize(std::size_t wanted) {
        unsigned bits = 4;
        while ((std::size_t{1} << bits) < wanted) {
            ++bits;
        }
        std::vector<Slot> old(std::size_t{1} << bits);
        old.swap(slots);
        mask = slots.size() - 1;
        shift = 64 - bits;
        count = 0;
        for (auto const& slot : old) {
            if (slot.used) {
                insert(slot.key, slot.hash, slot.value);
            }
        }
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
    unsigned shift = 0;
    std::size_t count = 0;
};

} // namespace example
