#pragma once

#include "descrParser/Action.hpp"
#include "descrParser/OptionTransformer.hpp"

#include <boost/optional.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Option;
struct Function;

// An action that gives an option of the computation's group either a value
// text (value form) or the value of another option, the argument, through
// optional named functions (argument form).
class Modifier : public Action, public OptionTransformer {
public:
    // Value form.
    Modifier(std::string const& optionName, std::string const& value);
    // Argument form. Throws IncompleteElementError for a missing function.
    Modifier(std::string const& optionName, std::string const& argument,
             std::vector<std::shared_ptr<Function>> const& functions);

    // The modified option in the own group, the argument also in the groups
    // it sees; a miss is reported and leaves that option empty.
    void setFeatures(Group const* group) override;
    // The argument text in the argument form, the value text otherwise.
    std::ostream& display(std::ostream& out) const override;
    std::vector<std::string> dependencyRules() const override;
    // Throws UnresolvedReferenceError while an option it writes is not
    // resolved.
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    // The modified option, then the argument option in the argument form
    // (both also while unresolved, then empty).
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The runtime function the call text names.
    virtual std::string const& functionName() const = 0;

    boost::optional<std::string> argument;
    std::shared_ptr<Option const> argumentOption;
    std::vector<std::shared_ptr<Function>> functions;
    boost::optional<std::string> value;
};

} // namespace veltran::options_codegen
