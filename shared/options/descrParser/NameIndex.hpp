#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltran::options_codegen {

// The position of the first entry of each whole name in a list of named
// features, so that a lookup by name does not scan the list. The index
// follows the list through its storage and length: it is made again when
// either has changed since, when an entry it points to no longer bears the
// name, and whenever its owner asks (before each set-up step), which covers
// entries replaced or renamed in place.
class NameIndex {
public:
    // The first entry whose name (as `nameOf` gives it) is exactly `name`, or
    // null.
    template <class T, class NameOf>
    std::shared_ptr<T const> find(std::vector<std::shared_ptr<T>> const& list,
                                  std::string const& name, NameOf const& nameOf) {
        if (list.data() != indexedData || list.size() != indexedSize) {
            make(list, nameOf);
        }
        auto found = first.find(name);
        if (found != first.end() && !bearsName(list, found->second, name, nameOf)) {
            make(list, nameOf);
            found = first.find(name);
        }
        if (found == first.end()) {
            return nullptr;
        }
        return list[found->second];
    }

    // Makes the index again at its next use.
    void invalidate() {
        indexedData = nullptr;
        indexedSize = 0;
        first.clear();
    }

private:
    template <class T, class NameOf>
    static bool bearsName(std::vector<std::shared_ptr<T>> const& list, std::size_t position,
                          std::string const& name, NameOf const& nameOf) {
        return position < list.size() && list[position] && nameOf(*list[position]) == name;
    }

    template <class T, class NameOf>
    void make(std::vector<std::shared_ptr<T>> const& list, NameOf const& nameOf) {
        first.clear();
        for (std::size_t position = 0; position < list.size(); ++position) {
            if (list[position]) {
                first.emplace(nameOf(*list[position]), position);
            }
        }
        indexedData = list.data();
        indexedSize = list.size();
    }

    void const* indexedData = nullptr;
    std::size_t indexedSize = 0;
    std::unordered_map<std::string, std::size_t> first;
};

} // namespace veltran::options_codegen
