#include "SetUp.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/FeatureContainer.hpp"
#include "descrParser/Group.hpp"

namespace example {

void plug(veltran::options_codegen::OptionsDescription const& description) {
    description.connectGroups();
    description.link();
    // The built-in group is plugged like the description's own, so that a
    // condition on a built-in option reaches it through its group.
    veltran::options_codegen::Group::getInstance("BaseGroup")
        ->plugFeatures<veltran::options_codegen::Feature>();
    for (auto const& group : description.groups) {
        group->plugFeatures<veltran::options_codegen::Feature>();
    }
}

veltran::options_codegen::FeatureContainer
expand(veltran::options_codegen::OptionsDescription const& description) {
    for (auto const& group : description.groups) {
        group->expandFeatures();
    }
    veltran::options_codegen::FeatureContainer container;
    // One container goes through all groups, so names from different groups meet in it.
    for (auto const& group : description.groups) {
        group->collectFeatures(container);
    }
    return container;
}

} // namespace example
