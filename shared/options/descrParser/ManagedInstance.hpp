#pragma once

#include "descrParser/NeverDestroyed.hpp"

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <unordered_map>

namespace util {

// Registry forms of ManagedInstance: the ordered form keeps creation order and
// a sorted name index, the unordered form a hash map only.
struct OrderedMapTag {};
struct UnorderedMapTag {};

// Base of objects registered by key for their whole lifetime. The earliest
// live object of a key is the one found by key; later objects of the same key
// are complete and usable, and wait in creation order: when the object found
// by a key is destroyed, the key passes to the earliest live object made under
// it, and goes only with the last of them.
//
// The derived object passes itself to the constructor, so that the registry
// holds `T*` without casting a base under construction down to `T`.
template <class T, class Key, class Tag> class ManagedInstance;

namespace detail {

// The later live objects of taken keys, each key's in creation order.
template <class Key, class Entry> class WaitingObjects {
public:
    void add(Key const& key, Entry entry) { waiting[key].push_back(entry); }

    // The earliest waiting object of `key`, taken out of the queue; false when
    // none waits.
    bool takeFirst(Key const& key, Entry& entry) {
        auto const queue = waiting.find(key);
        if (queue == waiting.end()) {
            return false;
        }
        entry = queue->second.front();
        queue->second.pop_front();
        if (queue->second.empty()) {
            waiting.erase(queue);
        }
        return true;
    }

    void remove(Key const& key, Entry entry) {
        auto const queue = waiting.find(key);
        if (queue == waiting.end()) {
            return;
        }
        auto& entries = queue->second;
        for (auto position = entries.begin(); position != entries.end(); ++position) {
            if (*position == entry) {
                entries.erase(position);
                break;
            }
        }
        if (entries.empty()) {
            waiting.erase(queue);
        }
    }

private:
    std::map<Key, std::deque<Entry>> waiting;
};

} // namespace detail

template <class T, class Key> class ManagedInstance<T, Key, OrderedMapTag> {
public:
    using List = std::list<T*>;

    struct Registry {
        List list;                                    // every live object, in creation order
        std::map<Key, typename List::iterator> index; // earliest live object of each key
    };

    // Never destroyed, like the waiting objects: a registered object may be
    // destroyed at any time until the process ends.
    static Registry& instances() {
        static NeverDestroyed<Registry> registry;
        return registry.get();
    }

    // The object found by key, or null.
    static T* findInstance(Key const& key) {
        auto const& index = instances().index;
        auto const found = index.find(key);
        return found == index.end() ? nullptr : *found->second;
    }

    // Counts every destruction of a registered object, so that holders of a
    // looked-up object can tell when to look again.
    static std::size_t removals() { return removalCount(); }

    ManagedInstance(ManagedInstance const&) = delete;
    ManagedInstance& operator=(ManagedInstance const&) = delete;

protected:
    ManagedInstance(Key const& key, T* self) : key(key) {
        Registry& registry = instances();
        position = registry.list.insert(registry.list.end(), self);
        if (!registry.index.emplace(key, position).second) {
            waiting().add(key, position);
        }
    }

    ~ManagedInstance() {
        ++removalCount();
        Registry& registry = instances();
        auto const indexed = registry.index.find(key);
        if (indexed != registry.index.end() && indexed->second == position) {
            typename List::iterator next;
            if (waiting().takeFirst(key, next)) {
                indexed->second = next;
            } else {
                registry.index.erase(indexed);
            }
        } else {
            waiting().remove(key, position);
        }
        registry.list.erase(position);
    }

    Key const key;

private:
    static detail::WaitingObjects<Key, typename List::iterator>& waiting() {
        static NeverDestroyed<detail::WaitingObjects<Key, typename List::iterator>> objects;
        return objects.get();
    }

    static std::size_t& removalCount() {
        static std::size_t count = 0;
        return count;
    }

    typename List::iterator position;
};

template <class T, class Key> class ManagedInstance<T, Key, UnorderedMapTag> {
public:
    using Registry = std::unordered_map<Key, T*>;

    // Never destroyed, like the waiting objects: a registered object may be
    // destroyed at any time until the process ends.
    static Registry& instances() {
        static NeverDestroyed<Registry> registry;
        return registry.get();
    }

    // The object found by key, or null.
    static T* findInstance(Key const& key) {
        auto const& registry = instances();
        auto const found = registry.find(key);
        return found == registry.end() ? nullptr : found->second;
    }

    // Counts every destruction of a registered object, so that holders of a
    // looked-up object can tell when to look again.
    static std::size_t removals() { return removalCount(); }

    ManagedInstance(ManagedInstance const&) = delete;
    ManagedInstance& operator=(ManagedInstance const&) = delete;

protected:
    ManagedInstance(Key const& key, T* self) : key(key), self(self) {
        if (!instances().emplace(key, self).second) {
            waiting().add(key, self);
        }
    }

    ~ManagedInstance() {
        ++removalCount();
        Registry& registry = instances();
        auto const found = registry.find(key);
        if (found != registry.end() && found->second == self) {
            if (!waiting().takeFirst(key, found->second)) {
                registry.erase(found);
            }
        } else {
            waiting().remove(key, self);
        }
    }

    Key const key;

private:
    static detail::WaitingObjects<Key, T*>& waiting() {
        static NeverDestroyed<detail::WaitingObjects<Key, T*>> objects;
        return objects.get();
    }

    static std::size_t& removalCount() {
        static std::size_t count = 0;
        return count;
    }

    T* const self;
};

} // namespace util
