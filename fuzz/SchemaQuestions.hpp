#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

namespace veltran::options_codegen::io {
class OptionsDescription;
} // namespace veltran::options_codegen::io

namespace fuzz {

// What a generator may write back piece by piece: each group's and each
// option's data part, then each of their features through the stub of its
// class, must be the pieces of `written`, the whole description written
// back, with no feature under a member tag.
void askWritingBack(veltran::options_codegen::io::OptionsDescription const& schema,
                    boost::property_tree::ptree const& written);

} // namespace fuzz
