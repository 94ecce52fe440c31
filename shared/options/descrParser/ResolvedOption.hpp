#pragma once

#include <boost/optional.hpp>
#include <memory>
#include <string>

namespace veltran::options_codegen {

class Option;

// The option that `optionName` resolved to, for generated text that cannot do
// without it. Throws UnresolvedReferenceError naming the option and the group
// it was searched from (`searchedFrom`), or, when it is empty, saying that the
// name was never plugged into a group.
Option const& requireResolvedOption(std::shared_ptr<Option const> const& option,
                                    std::string const& optionName,
                                    boost::optional<std::string> const& searchedFrom);

} // namespace veltran::options_codegen
