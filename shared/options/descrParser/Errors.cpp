#include "descrParser/Errors.hpp"

#include "descrParser/Group.hpp"

#include <boost/core/demangle.hpp>

namespace veltran::options_codegen {

std::string inGroup(Group const* group) {
    return group ? " in group '" + group->name + "'" : std::string();
}

void refuseMissingGroup(std::type_info const& objectType) {
    auto const name = boost::core::demangle(objectType.name());
    // Namespaces are left out, those of template arguments aside.
    auto const qualified = name.rfind("::", name.find('<'));
    auto const objectClass = qualified == std::string::npos ? name : name.substr(qualified + 2);
    throw MissingGroupError("No group was given to plug '" + objectClass + "' into.");
}

} // namespace veltran::options_codegen
