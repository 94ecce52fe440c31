#pragma once

#include "descrParser/Generation.hpp"

#include <string>

namespace veltran::options_codegen {

class Option;

// What the generator hands to every header list and type stub. Only the target
// language is read; the static functions name the generated members of an
// option.
struct GenerationConfig {
    generation::TargetLanguageEnum language;

    static std::string descriptionAccessorName(Option const& option);
    static std::string factoryAccessorName(Option const& option);
    static std::string descriptionAttributeName(Option const& option);
    static std::string factoryAttributeName(Option const& option);
    static std::string optionGetterName(std::string const& name);
};

// Whether generated text of this configuration is C++.
bool targetsCpp(GenerationConfig const& config);

} // namespace veltran::options_codegen
