#pragma once

#include "descrParser/Type.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

struct Literal;

// An enumeration type declared by a group, registered by name like every
// type. Its texts name the declaring group's unit once the group connects it.
class Enum : public Type {
public:
    Enum(std::string const& name, bool caseSensitive,
         std::vector<std::shared_ptr<Literal>> const& literals,
         std::vector<std::string> const& comments);

    generation::StubPair<Type> const& generationStub() const override;
    // The name followed by ".".
    std::string prefix() const override;

    // Names of the Standard ML conversion functions of an enumeration module.
    static std::string const& toStringSStr();
    static std::string const& fromStringSStr();

    bool caseSensitive;
    std::vector<std::shared_ptr<Literal>> literals;
    std::vector<std::string> comments;
};

} // namespace veltran::options_codegen
