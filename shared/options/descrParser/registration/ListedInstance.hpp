#pragma once

#include "descrParser/NeverDestroyed.hpp"

#include <list>

namespace veltran::options_codegen::registration {

// Base that keeps the live objects of `T`, which derives from it, in the
// order of their construction.
template <class T> class ListedInstance {
public:
    ListedInstance();
    ~ListedInstance();
    ListedInstance(ListedInstance const&) = delete;
    ListedInstance& operator=(ListedInstance const&) = delete;

    // Created empty by its first use; never destroyed, since listed objects
    // leave it at exit in any order.
    static std::list<T*>& instances();
};

// The listed pointer is only stored while T is being built or torn down, never
// used, so the sanitizer's dynamic-type check does not apply to it.
template <class T> __attribute__((no_sanitize("vptr"))) ListedInstance<T>::ListedInstance() {
    instances().push_back(static_cast<T*>(this));
}

template <class T> __attribute__((no_sanitize("vptr"))) ListedInstance<T>::~ListedInstance() {
    instances().remove(static_cast<T*>(this));
}

template <class T> std::list<T*>& ListedInstance<T>::instances() {
    static ::util::NeverDestroyed<std::list<T*>> listed;
    return listed.get();
}

} // namespace veltran::options_codegen::registration
