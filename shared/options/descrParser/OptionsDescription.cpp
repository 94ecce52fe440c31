/*
 * Holds shared groups and runs two passes over them, connectGroups and link, each in list order;
 * with no groups both do nothing.
 */
#include "descrParser/OptionsDescription.hpp"

#include "descrParser/Group.hpp"

namespace veltran::options_codegen {

OptionsDescription::OptionsDescription(std::vector<std::shared_ptr<Group>> const& groups)
    : groups(groups) {}

void OptionsDescription::connectGroups() const {
    for (auto const& group : groups) {
        group->connect();
    }
}

void OptionsDescription::link() const {
    for (auto const& group : groups) {
        group->link();
    }
}

} // namespace veltran::options_codegen
