#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace veltran::options_codegen {

class Group;

// " in group 'G'", naming where a refused object stands, or nothing while it
// is not plugged into a group.
std::string inGroup(Group const* group);

// Raised when generated text needs what a name or type text should have
// resolved to, and it did not resolve (the miss was reported when plugged or
// linked; here the work cannot go on).
class UnresolvedReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a model object or element lacks a part that its build or its
// generated text requires (for example a condition that must be present).
class IncompleteElementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when an object is to be plugged into its group and no group is
// given; the object is left as it was.
class MissingGroupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws MissingGroupError naming the class of the object to be plugged,
// without its namespaces.
[[noreturn]] void refuseMissingGroup(std::type_info const& objectType);

// The check every setFeatures makes before it changes anything.
inline void requireGroup(Group const* group, std::type_info const& objectType) {
    if (!group) {
        refuseMissingGroup(objectType);
    }
}

} // namespace veltran::options_codegen
