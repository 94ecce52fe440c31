#pragma once

#include <cstdint>

namespace veltran::options_codegen::generation {

// Target language of generated text. The generator passes plain numbers; any
// value other than Cpp counts as "not C++".
enum TargetLanguageEnum : std::uint64_t {
    Cpp = 0,
    Sml = 1,
};

// Base of the model classes that hand out per-language code-text stubs.
template <class T> class Root {
public:
    virtual ~Root() = default;
};

} // namespace veltran::options_codegen::generation
