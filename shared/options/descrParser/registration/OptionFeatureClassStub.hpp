#pragma once

#include "descrParser/factory/Build.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "descrParser/registration/FeatureLists.hpp"
#include "descrParser/registration/NodeClassStub.hpp"
#include "descrParser/registration/OptionFeature.hpp"

#include <set>
#include <string>

namespace veltran::options_codegen {

namespace io {
class Option;
} // namespace io

namespace registration {

// The feature elements under an option.
using OptionFeatureFamily = treeBinder::registration::NodeClassStub<io::Option, OptionFeature>;

// The stub of an option feature built one node at a time.
class OptionFeatureClassStub_base : public OptionFeatureFamily {
public:
    using OptionFeatureFamily::OptionFeatureFamily;

    // Builds the feature of the node, which stands under the option named
    // `optionName`, into one of the group's two lists.
    virtual void build(Constraints& constraints, Transformations& transformations,
                       std::string const& optionName, OptionFeature const& node) const = 0;
};

template <class T>
class OptionConstraintClassStub
    : public treeBinder::registration::ClassStubForConcrete<OptionFeatureClassStub_base, T> {
public:
    void build(Constraints& constraints, Transformations& /*transformations*/,
               std::string const& optionName, OptionFeature const& node) const override {
        constraints.push_back(factory::build<factory::ODNwrap<T>>(
            factory::ODNwrap<T>{optionName, static_cast<T const&>(node)}));
    }
};

template <class T>
class OptionTransformationClassStub
    : public treeBinder::registration::ClassStubForConcrete<OptionFeatureClassStub_base, T> {
public:
    void build(Constraints& /*constraints*/, Transformations& transformations,
               std::string const& optionName, OptionFeature const& node) const override {
        transformations.push_back(factory::build<factory::ODNwrap<T>>(
            factory::ODNwrap<T>{optionName, static_cast<T const&>(node)}));
    }
};

} // namespace registration
} // namespace veltran::options_codegen

namespace treeBinder::registration {

// The member tag of an option.
template <>
std::set<std::string> DictionaryWithExcludedKeys<
    std::string, veltran::options_codegen::registration::OptionFeatureFamily>::listExcludedKeys();

} // namespace treeBinder::registration

// The registry is one object of the library.
extern template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::OptionFeatureFamily>;
