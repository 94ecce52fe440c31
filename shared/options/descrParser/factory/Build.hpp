#pragma once

#include "descrParser/Errors.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::factory {

// The model class that the builder of an io class makes; stated per io class
// with its builder.
template <class IoClass> struct BusinessClass;

// Builds the model object of a schema object; each io class has its own
// specialisation.
template <class IoClass>
std::shared_ptr<typename BusinessClass<IoClass>::type> build(IoClass const& node);

// An option-level feature element with the whole name of its option.
template <class IoClass> struct ODNwrap {
    std::string optionName;
    IoClass node;
};

// The model objects of a list of schema objects, entry i built from entry i,
// in order. A list entry that holds no object cannot be built.
template <class IoClass>
std::vector<std::shared_ptr<typename BusinessClass<IoClass>::type>>
buildAll(std::vector<std::shared_ptr<IoClass>> const& nodes) {
    std::vector<std::shared_ptr<typename BusinessClass<IoClass>::type>> built;
    built.reserve(nodes.size());
    for (auto const& node : nodes) {
        if (!node) {
            throw IncompleteElementError("Cannot build an empty list entry");
        }
        built.push_back(build<IoClass>(*node));
    }
    return built;
}

} // namespace veltran::options_codegen::factory
