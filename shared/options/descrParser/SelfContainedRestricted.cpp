/*
 * Writes the statement that limits an option to certain values under given criterion values.
 * makeSelfContainedRestricted splits a row's texts into lists, the base class resolves the option
 * and the criteria, and generateAdd then joins all of them into one add_constraint call.
 */
#include "descrParser/SelfContainedRestricted.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Supported.hpp"
#include "descrParser/io/SelfContainedSupportedCombination.hpp"

#include <ostream>
#include <sstream>

namespace veltran::options_codegen {

SelfContainedRestricted::SelfContainedRestricted(
    std::vector<std::shared_ptr<CriterionOption>> const& criteria, std::string const& optionName,
    std::vector<std::vector<std::string>> const& values, std::vector<std::string> const& restricted)
    : Restricted("Restricted:" + optionName, optionName, criteria), values(values),
      restricted(restricted) {}

std::vector<CppHeader>
SelfContainedRestricted::dependencyRules(GenerationConfig const& config) const {
    if (!targetsCpp(config)) {
        return {};
    }
    return {supportedHeader()};
}

std::ostream& SelfContainedRestricted::generateAdd(std::ostream& out) const {
    // Fetched before any text is composed: an unresolved option throws here.
    auto const& restrictedOption = resolvedOption();
    // Composed apart, so that a criterion that fails leaves `out` untouched.
    std::ostringstream statement;
    statement << "add_constraint\n        (selfContainedRestrictedValues ({";
    for (std::size_t index = 0; index < criteria.size(); ++index) {
        statement << (index == 0 ? "" : ", ");
        criteria[index]->generateCpp(statement, group, "");
    }
    statement << "}, &" << restrictedOption.fullAttrPath(group, true) << ")\n         ({";
    for (std::size_t index = 0; index < values.size(); ++index) {
        statement << (index == 0 ? "" : ", ") << quotedBraceList(values[index]);
    }
    // With the value lists {a, b} and {c} and the restricted value x, the last line of the
    // statement reads ({{"a", "b"}, {"c"}}, {"x"})). The final parenthesis closes the one opened
    // after add_constraint.
    statement << "}, {" << joinQuoted(restricted) << "}))";
    return out << statement.str();
}

std::shared_ptr<SelfContainedRestricted>
makeSelfContainedRestricted(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
                            std::string const& optionName,
                            io::SelfContainedSupportedCombination const& node) {
    // Only an absent `restricted` gives null, which callers must test for before storing the
    // result. A present one makes a constraint, whatever its text.
    if (!node.restricted) {
        return nullptr;
    }
    return std::make_shared<SelfContainedRestricted>(criteria, optionName,
                                                     splitCriteriaValues(node.criterionValues),
                                                     splitAtCommas(*node.restricted));
}

} // namespace veltran::options_codegen
