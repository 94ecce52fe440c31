#pragma once

#include "descrParser/factory/Build.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "descrParser/registration/FeatureLists.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/NodeClassStub.hpp"

#include <set>
#include <string>

namespace veltran::options_codegen {

namespace io {
class Group;
} // namespace io

namespace registration {

// The feature elements directly under a group.
using GroupFeatureFamily = treeBinder::registration::NodeClassStub<io::Group, GroupFeature>;

class GroupFeatureClassStub_base : public GroupFeatureFamily {
public:
    using GroupFeatureFamily::GroupFeatureFamily;

    // Builds the feature of the node into one of the group's two lists.
    virtual void build(Constraints& constraints, Transformations& transformations,
                       GroupFeature const& node) const = 0;
};

template <class T>
class GroupConstraintClassStub
    : public treeBinder::registration::ClassStubForConcrete<GroupFeatureClassStub_base, T> {
public:
    void build(Constraints& constraints, Transformations& /*transformations*/,
               GroupFeature const& node) const override {
        constraints.push_back(factory::build<T>(static_cast<T const&>(node)));
    }
};

template <class T>
class GroupTransformationClassStub
    : public treeBinder::registration::ClassStubForConcrete<GroupFeatureClassStub_base, T> {
public:
    void build(Constraints& /*constraints*/, Transformations& transformations,
               GroupFeature const& node) const override {
        transformations.push_back(factory::build<T>(static_cast<T const&>(node)));
    }
};

} // namespace registration
} // namespace veltran::options_codegen

namespace treeBinder::registration {

// The member tags of a group.
template <>
std::set<std::string> DictionaryWithExcludedKeys<
    std::string, veltran::options_codegen::registration::GroupFeatureFamily>::listExcludedKeys();

} // namespace treeBinder::registration

// The registry is one object of the library.
extern template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::GroupFeatureFamily>;
