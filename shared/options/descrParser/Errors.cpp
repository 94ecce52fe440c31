/*
 * Words the group part of error messages, so callers can append it even for a null group.
 */
#include "descrParser/Errors.hpp"

#include "descrParser/Group.hpp"

namespace veltran::options_codegen {

std::string inGroup(Group const* group) {
    return group ? " in group '" + group->name + "'" : std::string();
}

} // namespace veltran::options_codegen
