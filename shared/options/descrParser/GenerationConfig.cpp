/*
 * Makes the names of an option's generated members by putting fixed text around the identifier
 * form of the option's name. The four public name builders that take an option, and the getter
 * builder that takes a bare name, end in `around`. The factory forms call the description forms,
 * so both share one spelling and a change to one changes the other.
 */
#include "descrParser/GenerationConfig.hpp"

#include "descrParser/Names.hpp"
#include "descrParser/Option.hpp"

#include <algorithm>
#include <cstring>

namespace veltran::options_codegen {

namespace {

// `before`, the identifier form of `name`, then `after`, made in one text
// at its size: these names are asked for many times each.
std::string around(char const* before, std::string const& name, char const* after) {
    auto const beforeSize = std::strlen(before);
    auto const nameSize = primaryNameSize(name);
    auto const afterSize = std::strlen(after);
    // The writes below fill exactly this size, because varNameChar maps one character to one;
    // "get_" with a `nameSize` of 5 gives 9 characters.
    std::string text(beforeSize + nameSize + afterSize, '\0');
    auto* const out = text.data();
    std::memcpy(out, before, beforeSize);
    std::transform(name.data(), name.data() + nameSize, out + beforeSize, varNameChar);
    std::memcpy(out + beforeSize + nameSize, after, afterSize);
    return text;
}

} // namespace

std::string GenerationConfig::descriptionAccessorName(Option const& option) {
    return around("get_", option.name, "");
}

std::string GenerationConfig::factoryAccessorName(Option const& option) {
    return descriptionAccessorName(option);
}

std::string GenerationConfig::descriptionAttributeName(Option const& option) {
    return around("", option.name, "_");
}

std::string GenerationConfig::factoryAttributeName(Option const& option) {
    return descriptionAttributeName(option);
}

std::string GenerationConfig::optionGetterName(std::string const& name) {
    return around("getOption_", name, "");
}

bool targetsCpp(GenerationConfig const& config) {
    return config.language == generation::Cpp;
}

} // namespace veltran::options_codegen
