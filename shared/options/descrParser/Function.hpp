#pragma once

#include <boost/optional.hpp>
#include <string>

namespace veltran::options_codegen {

// A named function that a modifier applies to the value of its argument
// option, with an optional comma-separated list of image names.
struct Function {
    std::string name;
    boost::optional<std::string> image;
};

} // namespace veltran::options_codegen
