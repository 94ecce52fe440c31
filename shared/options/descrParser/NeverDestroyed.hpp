#pragma once

#include <new>
#include <utility>

namespace util {

// Holds a `T` made in place and never destroyed, for process-wide state that
// destructors of library objects touch: a caller may keep such objects in
// static storage, and the runtime may destroy them after any of the
// library's own statics. The object lives inside the holder, so a holder in
// static storage keeps it at an address of the library (one object for every
// loaded module) and reachable until the process ends.
template <class T> class NeverDestroyed {
public:
    template <class... Args> explicit NeverDestroyed(Args&&... args) {
        ::new (static_cast<void*>(storage)) T(std::forward<Args>(args)...);
    }
    NeverDestroyed(NeverDestroyed const&) = delete;
    NeverDestroyed& operator=(NeverDestroyed const&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage)); }

private:
    alignas(T) unsigned char storage[sizeof(T)];
};

} // namespace util
