#pragma once

#include "descrParser/NeverDestroyed.hpp"

#include <map>

namespace veltran::util {

// Base of objects registered under a key for their whole lifetime, `T` being
// the registered class that derives from it. The first object of a key keeps
// it; a later one of the same key stays out of the registry.
template <class Key, class T> class Dictionary {
public:
    explicit Dictionary(Key const& key);
    ~Dictionary();
    Dictionary(Dictionary const&) = delete;
    Dictionary& operator=(Dictionary const&) = delete;

    // Created empty by its first use, which may come from the static
    // initialisation of any source file; never destroyed, since stubs
    // unregister at exit in any order.
    static std::map<Key, T*>& instances();

    Key const key;
};

// The registered pointer is only stored while T is being built or torn down,
// never used, so the sanitizer's dynamic-type check does not apply to it.
template <class Key, class T>
__attribute__((no_sanitize("vptr"))) Dictionary<Key, T>::Dictionary(Key const& key) : key(key) {
    instances().emplace(key, static_cast<T*>(this));
}

// Only the object registered under the key removes it: an ignored second
// registration of a key must leave the first one in place.
template <class Key, class T>
__attribute__((no_sanitize("vptr"))) Dictionary<Key, T>::~Dictionary() {
    auto& registry = instances();
    auto const entry = registry.find(key);
    if (entry != registry.end() && entry->second == static_cast<T*>(this)) {
        registry.erase(entry);
    }
}

template <class Key, class T> std::map<Key, T*>& Dictionary<Key, T>::instances() {
    static ::util::NeverDestroyed<std::map<Key, T*>> registry;
    return registry.get();
}

} // namespace veltran::util
