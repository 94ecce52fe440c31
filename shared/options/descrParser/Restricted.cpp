/*
 * Holds what the restrictions of an option's values have in common: the option's name and the
 * criteria. The constructor turns away empty criteria, which lets setFeatures dereference each one
 * untested, and setFeatures has to run before a derived class can write code that needs the
 * resolved option.
 */
#include "descrParser/Restricted.hpp"

#include "descrParser/CriterionOption.hpp"
#include "descrParser/Errors.hpp"

namespace veltran::options_codegen {

namespace {

// Returns the list unchanged or throws, so it can initialise the const member. Reported positions
// count from 1: an empty pointer at index 0 is criterion 1.
std::vector<std::shared_ptr<CriterionOption>>
checked(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
        std::string const& optionName) {
    for (std::size_t index = 0; index < criteria.size(); ++index) {
        if (!criteria[index]) {
            throw IncompleteElementError("The restriction of option '" + optionName +
                                         "' lacks its criterion " + std::to_string(index + 1) +
                                         ".");
        }
    }
    return criteria;
}

} // namespace

Restricted::Restricted(std::string const& label, std::string const& optionName,
                       std::vector<std::shared_ptr<CriterionOption>> const& criteria)
    : Constraint(label), OptionObserver(optionName), criteria(checked(criteria, optionName)) {}

void Restricted::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    OptionObserver::setFeatures(group);
    for (auto const& criterion : criteria) {
        criterion->setFeatures(group);
    }
}

void Restricted::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
}

} // namespace veltran::options_codegen
