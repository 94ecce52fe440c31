/*
 * Holds the names of deprecated options from construction on and turns them into option pointers
 * when the transformation is plugged into a group. Its graph and text-writing overrides add
 * nothing.
 */
#include "descrParser/DeprecationTransformation.hpp"

#include <boost/algorithm/string/join.hpp>

namespace veltran::options_codegen {

// The parameter hides the member here, so two names give two null pointers and entries match names
// by index even before plugging.
DeprecationTransformation::DeprecationTransformation(std::string const& name,
                                                     std::vector<std::string> const& options)
    : Transformation(name + "-DeprecationTransformation-" + boost::algorithm::join(options, "-")),
      optionNames(options), options(options.size()) {}

void DeprecationTransformation::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    // Assigning the whole vector lets a repeated plugging replace earlier results instead of
    // appending to them.
    options = ownOptions(optionNames, *group);
}

std::string DeprecationTransformation::graphLabel() const {
    return "";
}

std::vector<std::string> DeprecationTransformation::graphStyle() const {
    return {};
}

void DeprecationTransformation::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>&) const {}

std::vector<CppHeader>
DeprecationTransformation::dependencyRules(GenerationConfig const& config) const {
    // The qualification matters: an unqualified call would find this override again and recurse
    // without end.
    return DeprecationFeature::dependencyRules(config);
}

std::ostream& DeprecationTransformation::generateAdd(std::ostream& out, std::string const&) const {
    return out;
}

} // namespace veltran::options_codegen
