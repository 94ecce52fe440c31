#pragma once

namespace veltran::options_codegen {

// Stand-in for the Standard ML form of the supported-values tables, which
// have none: one stateless object for the generator to use.
class SmlSupportedClassStub {
public:
    static SmlSupportedClassStub const& instance();
};

} // namespace veltran::options_codegen
