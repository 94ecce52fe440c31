#pragma once

#include "descrParser/OptionsDescription.hpp"
#include "descrParser/io/OptionsDescription.hpp"

#include <memory>
#include <string>

namespace testSupport {

// The root element `options` of an XML text, read as a generator reads it;
// the root must be left empty.
std::shared_ptr<veltran::options_codegen::io::OptionsDescription>
readDescription(std::string const& xml);

// The description of an XML text, built and set up in the order a generator
// follows: connected, linked, every group plugged and expanded.
std::shared_ptr<veltran::options_codegen::OptionsDescription>
buildDescription(std::string const& xml);

} // namespace testSupport
