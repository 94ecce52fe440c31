#pragma once

#include "descrParser/registration/FeatureLists.hpp"
#include "descrParser/registration/ListedInstance.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::registration {

// The stub of an option feature whose nodes under one option are built
// together. Its objects are also listed, so that a group build can run them
// before the other option features.
class OptionCollectedFeaturesClassStub_base
    : public OptionFeatureFamily,
      public ListedInstance<OptionCollectedFeaturesClassStub_base> {
public:
    using OptionFeatureFamily::OptionFeatureFamily;

    // Builds all `nodes` of the stub's tag under the option named `optionName`
    // (possibly none) into the group's two lists.
    virtual void build(Constraints& constraints, Transformations& transformations,
                       std::string const& optionName,
                       std::vector<std::shared_ptr<OptionFeature>> const& nodes) const = 0;
};

// Each collected class builds its nodes in its own way, so it defines `build`
// of its own instance (an explicit specialisation of the member, declared with
// the class).
template <class T>
class OptionCollectedFeaturesClassStub
    : public treeBinder::registration::ClassStubForConcrete<OptionCollectedFeaturesClassStub_base,
                                                            T> {
public:
    void build(Constraints& constraints, Transformations& transformations,
               std::string const& optionName,
               std::vector<std::shared_ptr<OptionFeature>> const& nodes) const override;
};

} // namespace veltran::options_codegen::registration

// The list is one object of the library.
extern template class veltran::options_codegen::registration::ListedInstance<
    veltran::options_codegen::registration::OptionCollectedFeaturesClassStub_base>;
