#pragma once

#include "descrParser/OptionObserver.hpp"
#include "descrParser/Predicate.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen {

// Common part of the predicates that compare an option's value with values
// of the description.
class HasValue_root : public Predicate, public OptionObserver {
public:
    bool isInternal() const override;
    void setFeatures(Group const* group) override;
    // className(), ":", the observed option, " " and `value` as written.
    std::ostream& display(std::ostream& out) const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The value text as written in the description.
    std::string value;

protected:
    HasValue_root(std::string const& optionName, std::string const& value);

    // Appends the Standard ML test that the option's getter yields one of
    // the values from `begin` to `end`, each as the code literal of the
    // option's value type.
    void appendSmlMatch(std::string& out, std::string const* begin, std::string const* end) const;
};

} // namespace veltran::options_codegen
