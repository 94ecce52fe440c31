#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>

namespace util {

// Registry forms of ManagedInstance: the ordered form keeps creation order and
// a sorted name index, the unordered form a hash map only.
struct OrderedMapTag {};
struct UnorderedMapTag {};

// Base of objects registered by key for their whole lifetime. The first live
// object of a key is the one found by key; later objects of the same key are
// complete and usable but are found by key only once every earlier one is gone
// (ordered form) or never (unordered form).
//
// The derived object passes itself to the constructor, so that the registry
// holds `T*` without casting a base under construction down to `T`.
template <class T, class Key, class Tag> class ManagedInstance;

template <class T, class Key> class ManagedInstance<T, Key, OrderedMapTag> {
public:
    using List = std::list<T*>;

    struct Registry {
        List list;                                    // every live object, in creation order
        std::map<Key, typename List::iterator> index; // earliest live object of each key
    };

    static Registry& instances() {
        static Registry registry;
        return registry;
    }

    // The object found by key, or null.
    static T* findInstance(Key const& key) {
        auto const& index = instances().index;
        auto const found = index.find(key);
        return found == index.end() ? nullptr : *found->second;
    }

    ManagedInstance(ManagedInstance const&) = delete;
    ManagedInstance& operator=(ManagedInstance const&) = delete;

protected:
    ManagedInstance(Key const& key, T* self) : key(key), self(self) {
        Registry& registry = instances();
        auto const position = registry.list.insert(registry.list.end(), self);
        registry.index.emplace(key, position);
    }

    ~ManagedInstance() {
        Registry& registry = instances();
        auto const own = std::find(registry.list.begin(), registry.list.end(), self);
        auto const indexed = registry.index.find(key);
        bool const indexedHere = indexed != registry.index.end() && indexed->second == own;
        registry.list.erase(own);
        if (!indexedHere) {
            return;
        }
        // Hand the key on to the earliest remaining object of the same key.
        auto const next = std::find_if(registry.list.begin(), registry.list.end(),
                                       [this](T* other) { return keyOf(other) == key; });
        if (next == registry.list.end()) {
            registry.index.erase(indexed);
        } else {
            indexed->second = next;
        }
    }

    Key const key;

private:
    static Key const& keyOf(T const* object) {
        return static_cast<ManagedInstance const*>(object)->key;
    }

    T* const self;
};

template <class T, class Key> class ManagedInstance<T, Key, UnorderedMapTag> {
public:
    using Registry = std::unordered_map<Key, T*>;

    static Registry& instances() {
        static Registry registry;
        return registry;
    }

    // The object found by key, or null.
    static T* findInstance(Key const& key) {
        auto const& registry = instances();
        auto const found = registry.find(key);
        return found == registry.end() ? nullptr : found->second;
    }

    ManagedInstance(ManagedInstance const&) = delete;
    ManagedInstance& operator=(ManagedInstance const&) = delete;

protected:
    ManagedInstance(Key const& key, T* self) : key(key), self(self) {
        instances().emplace(key, self);
    }

    ~ManagedInstance() {
        // A later object of a taken key never owned the entry and leaves it.
        Registry& registry = instances();
        auto const found = registry.find(key);
        if (found != registry.end() && found->second == self) {
            registry.erase(found);
        }
    }

    Key const key;

private:
    T* const self;
};

} // namespace util
