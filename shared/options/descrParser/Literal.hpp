#pragma once

#include <boost/optional.hpp>
#include <string>
#include <vector>

namespace veltran::options_codegen {

// One value of an enumeration, with the identifier that stands for it in
// generated code.
struct Literal {
    // Without a given code literal it derives one from the value. A code
    // literal with "+" or "/" is reported and kept.
    Literal(std::string const& value, boost::optional<std::string> const& codeLiteral,
            bool unofficial, std::vector<std::string> const& comments,
            std::vector<std::string> const& alternativeStrings);

    // Puts `prefix` in front of the code literal, as written.
    void addCodePrefix(std::string const& prefix);

    std::string value;
    std::string codeLiteral;
    bool unofficial;
    std::vector<std::string> comments;
    std::vector<std::string> alternativeStrings;
};

// The code literal of a value: "-" and "." made "_", then upper-cased in the
// global locale.
std::string makeCodeLiteral(std::string const& value);

} // namespace veltran::options_codegen
