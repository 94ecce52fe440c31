/*
 * Turns an XML text into the tree of elements read from it, and that tree into a linked model.
 */
#include "support/Descriptions.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>

namespace testSupport {

using namespace veltran::options_codegen;

std::shared_ptr<io::OptionsDescription> readDescription(std::string const& xml) {
    auto root = parseElement(xml, "options");
    auto description = treeBinder::create<io::OptionsDescription>(root);
    // Reading removes what it uses, so any leftover is printed by the failure; the description is
    // returned all the same.
    EXPECT_EQ(treeText(root), "");
    return description;
}

std::shared_ptr<OptionsDescription> buildDescription(std::string const& xml) {
    auto const description = factory::build<io::OptionsDescription>(*readDescription(xml));
    description->connectGroups();
    description->link();
    for (auto const& group : description->groups) {
        group->plugFeatures<Feature>();
    }
    // A separate loop, so that no group is expanded before all are plugged.
    for (auto const& group : description->groups) {
        group->expandFeatures();
    }
    return description;
}

} // namespace testSupport
