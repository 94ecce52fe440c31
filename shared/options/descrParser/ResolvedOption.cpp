/*
 * Turns an option pointer that may be empty into a reference, or throws an error that tells why it
 * is empty.
 */
#include "descrParser/ResolvedOption.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

Option const& requireResolvedOption(std::shared_ptr<Option const> const& option,
                                    std::string const& optionName,
                                    boost::optional<std::string> const& searchedFrom) {
    if (option) {
        // The reference does not extend the option's life; a shared pointer must still own it.
        return *option;
    }
    if (!searchedFrom) {
        throw UnresolvedReferenceError("Option '" + optionName +
                                       "' is not resolved: it was never plugged into a group.");
    }
    throw UnresolvedReferenceError("Option '" + optionName + "' was not found from group '" +
                                   *searchedFrom + "'.");
}

} // namespace veltran::options_codegen
