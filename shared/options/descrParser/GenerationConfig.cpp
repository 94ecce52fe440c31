#include "descrParser/GenerationConfig.hpp"

#include "descrParser/Names.hpp"
#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

std::string GenerationConfig::descriptionAccessorName(Option const& option) {
    return "get_" + toVarName(option.name);
}

std::string GenerationConfig::factoryAccessorName(Option const& option) {
    return descriptionAccessorName(option);
}

std::string GenerationConfig::descriptionAttributeName(Option const& option) {
    return toVarName(option.name) + "_";
}

std::string GenerationConfig::factoryAttributeName(Option const& option) {
    return descriptionAttributeName(option);
}

std::string GenerationConfig::optionGetterName(std::string const& name) {
    return "getOption_" + toVarName(name);
}

bool targetsCpp(GenerationConfig const& config) {
    return config.language == generation::Cpp;
}

} // namespace veltran::options_codegen
