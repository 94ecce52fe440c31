/*
 * Gives each enumeration value an identifier for generated code, either the one supplied or one
 * derived from the value.
 */
#include "descrParser/Literal.hpp"

#include "descrParser/Names.hpp"

#include <iostream>
#include <locale>

namespace veltran::options_codegen {

// For example, fast-math.v2 becomes FAST_MATH_V2.
std::string makeCodeLiteral(std::string const& value) {
    auto text = underscoreDashesAndDots(value);
    std::use_facet<std::ctype<char>>(std::locale()).toupper(text.data(), text.data() + text.size());
    return text;
}

Literal::Literal(std::string const& value, boost::optional<std::string> const& codeLiteral,
                 bool unofficial, std::vector<std::string> const& comments,
                 std::vector<std::string> const& alternativeStrings)
    : value(value), codeLiteral(codeLiteral ? *codeLiteral : makeCodeLiteral(value)),
      unofficial(unofficial), comments(comments), alternativeStrings(alternativeStrings) {
    // The member is meant, not the optional parameter that hides it, so derived literals are
    // checked too: a+b gives A+B and is reported.
    if (this->codeLiteral.find_first_of("+/") != std::string::npos) {
        std::cerr << "Bad enum literal: '" << this->codeLiteral << "'.\n";
    }
}

void Literal::addCodePrefix(std::string const& prefix) {
    codeLiteral = prefix + codeLiteral;
}

} // namespace veltran::options_codegen
