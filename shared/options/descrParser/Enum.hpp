#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Group;
struct Literal;

// An enumeration type declared by a group.
class Enum {
public:
    Enum(std::string const& name, bool caseSensitive,
         std::vector<std::shared_ptr<Literal>> const& literals,
         std::vector<std::string> const& comments);

    std::string const name;
    // Declaring group; set when the group connects its enums.
    Group const* group = nullptr;
    bool caseSensitive;
    std::vector<std::shared_ptr<Literal>> literals;
    std::vector<std::string> comments;
};

} // namespace veltran::options_codegen
