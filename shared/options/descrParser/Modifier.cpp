#include "descrParser/Modifier.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Function.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/ResolvedOption.hpp"

#include <ostream>

namespace veltran::options_codegen {

namespace {

// Checks inside the initialiser list, so a modifier is never constructed with a missing function;
// generateCpp dereferences the entries without looking.
std::vector<std::shared_ptr<Function>>
checked(std::string const& optionName, std::vector<std::shared_ptr<Function>> const& functions) {
    for (std::size_t index = 0; index < functions.size(); ++index) {
        if (!functions[index]) {
            // Counted from one for the reader: the entry at index 0 is reported as Function 1.
            throw IncompleteElementError("Function " + std::to_string(index + 1) +
                                         " of the modifier of option '" + optionName +
                                         "' is missing.");
        }
    }
    return functions;
}

// One function item of the argument form: its name as text and as address,
// then its image names, if it has any.
std::string functionItem(Function const& function) {
    std::string item = "\n          (\"" + function.name + "\", &" + function.name;
    if (function.image) {
        item += ", {" + joinQuoted(splitAtCommas(*function.image)) + "}";
    }
    return item + ")";
}

} // namespace

Modifier::Modifier(std::string const& optionName, std::string const& value)
    : OptionTransformer(optionName), value(value) {}

Modifier::Modifier(std::string const& optionName, std::string const& argument,
                   std::vector<std::shared_ptr<Function>> const& functions)
    : OptionTransformer(optionName), argument(argument), functions(checked(optionName, functions)) {
}

void Modifier::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    OptionTransformer::setFeatures(group);
    if (argument) {
        argumentOption = group->getFeature<Option>(*argument, true);
    }
}

std::ostream& Modifier::display(std::ostream& out) const {
    return out << (argument ? *argument : value.value_or(std::string()));
}

std::vector<std::string> Modifier::dependencyRules() const {
    return {"\"veltran/shared/options/constraint/functions.hpp\""};
}

std::string Modifier::generateCpp(Group const* group, std::string const& prefix) const {
    std::string text =
        functionName() + " (" + prefix + resolvedOption().fullAttrPath(group, true) + ", ";
    if (!argument) {
        return text + "std::string(\"" + value.value_or(std::string()) + "\"))";
    }
    // The call is closed before the function items, so each item is a further pair of parentheses
    // applied to the result. With constraint::insert, paths a and b, no prefix and a function f,
    // the text is, line breaks aside, constraint::insert (a, b) ("f", &f).
    text +=
        prefix +
        requireResolvedOption(argumentOption, *argument, searchedFrom).fullAttrPath(group, true) +
        ")";
    for (auto const& function : functions) {
        text += functionItem(*function);
    }
    return text;
}

void Modifier::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionTransformer::graphDependencies(out);
    if (argument) {
        out.push_back(argumentOption);
    }
}

} // namespace veltran::options_codegen
