/*
 * Gives tests short calls for the names, includes, imports and conversion texts of a type. Each
 * function that takes a type picks its C++ or SML stub and hands the type back to that stub,
 * except in smlImports together with the type's data block for the language. The results are
 * returned as the stub gives them.
 */
#pragma once

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Type.hpp"

#include <boost/optional.hpp>
#include <string>
#include <vector>

namespace testSupport {

// The texts of a type, asked the way the generator asks them: through the
// type's own stubs and data blocks.

inline std::string cppName(veltran::options_codegen::Type const& type) {
    using namespace veltran::options_codegen::generation;
    return cppStub(type).qualifiedTypeName(type, type.data<Cpp>());
}

// language goes only into the configuration. The stub and the data block are the C++ ones whatever
// is passed, so asking with Sml still queries the C++ stub, but for another target.
inline std::vector<std::string>
cppIncludes(veltran::options_codegen::Type const& type,
            veltran::options_codegen::generation::TargetLanguageEnum language =
                veltran::options_codegen::generation::Cpp) {
    using namespace veltran::options_codegen::generation;
    return cppStub(type).includes(type, type.data<Cpp>(),
                                  veltran::options_codegen::GenerationConfig{language});
}

inline std::string smlName(veltran::options_codegen::Type const& type, unsigned int flags) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).qualifiedTypeName(type, type.data<Sml>(), flags);
}

inline std::string smlTypeName(veltran::options_codegen::Type const& type) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).smlTypeName(type, type.data<Sml>());
}

inline std::string paramKind(veltran::options_codegen::Type const& type) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).paramKind(type, type.data<Sml>());
}

inline boost::optional<std::string> optKind(veltran::options_codegen::Type const& type) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).optKind(type, type.data<Sml>());
}

// The configuration is fixed to Sml and comes before the type, unlike in cppIncludes.
inline std::vector<std::string> smlImports(veltran::options_codegen::Type const& type) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).imports(veltran::options_codegen::GenerationConfig{Sml}, type);
}

inline std::string fromStringS(veltran::options_codegen::Type const& type,
                               std::string const& expr) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).fromStringS(type, type.data<Sml>(), expr);
}

inline std::string toStringS(veltran::options_codegen::Type const& type, std::string const& expr) {
    using namespace veltran::options_codegen::generation;
    return smlStub(type).toStringS(type, type.data<Sml>(), expr);
}

// A header under the core include root, as an include text.
inline std::string coreInclude(std::string const& path) {
    // The quotes are part of the result: "A.hpp" gives "veltran/shared/options/core/A.hpp" with
    // its quotes included. The path must not begin with a slash, or the slash would be doubled.
    return "\"veltran/shared/options/core/" + path + "\"";
}

} // namespace testSupport
