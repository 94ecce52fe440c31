#pragma once

#include <memory>
#include <string>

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

} // namespace veltran::options_codegen::factory
