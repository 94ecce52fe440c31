/*
 * Represents headers of generated code either as ready include text or as a path below a module
 * root, and gives them a text form and an order. A module header keeps a pointer to its module,
 * which must therefore outlive it; the shared modules at the end meet this as function statics.
 */
#include "descrParser/CppModule.hpp"

namespace veltran::options_codegen {

// Stores the address of this module, so the header must not be kept after a temporary module is
// gone.
CppHeader CppModule::operator/(boost::filesystem::path const& path) const {
    return CppHeader(*this, path);
}

CppModule::~CppModule() = default;

CppHeader::CppHeader(std::string includeText) : header(std::move(includeText)) {}

CppHeader::CppHeader(CppModule const& module, boost::filesystem::path path)
    : header(ModuleRelative(&module, std::move(path))) {}

std::string CppHeader::expand() const {
    if (auto const* text = std::get_if<std::string>(&header)) {
        return *text;
    }
    // Joined as boost::filesystem::path joins (a "/" between the two unless
    // one is there already), without making a path: every header list of
    // generated code is expanded.
    auto const& [module, path] = std::get<ModuleRelative>(header);
    auto const& root = module->root.native();
    auto const& relative = path.native();
    std::string text;
    // Room for the two quotes and a possible slash, hence 3.
    text.reserve(root.size() + relative.size() + 3);
    text += '"';
    text += root;
    if (!relative.empty()) {
        // Root "a/b" and path "C.hpp" give "a/b/C.hpp" in quotes; root "a/b/" gives the same text
        // without a second slash.
        if (!root.empty() && root.back() != '/' && relative.front() != '/') {
            text += '/';
        }
        text += relative;
    }
    text += '"';
    return text;
}

bool CppHeader::operator<(CppHeader const& other) const {
    if (this == &other) {
        return false;
    }
    auto const* mine = std::get_if<ModuleRelative>(&header);
    auto const* theirs = std::get_if<ModuleRelative>(&other.header);
    if (mine && theirs) {
        // Roots are compared by value, not by module address, so headers of two modules with equal
        // roots are ordered by path alone.
        if (mine->first->root < theirs->first->root) {
            return true;
        }
        if (theirs->first->root < mine->first->root) {
            return false;
        }
        return mine->second < theirs->second;
    }
    // Module headers sort before text headers. The two kinds are never equivalent, even when they
    // expand to the same text, so an ordered set keeps both.
    if (mine || theirs) {
        return mine != nullptr;
    }
    return std::get<std::string>(header) < std::get<std::string>(other.header);
}

// Built on the first call, which makes it usable during static initialization, and its address
// stays fixed for the headers pointing to it.
CppModule const& coreModule() {
    static CppModule const module{"veltran/shared/options/core"};
    return module;
}

CppModule const& constraintModule() {
    static CppModule const module{"veltran/shared/options/constraint"};
    return module;
}

CppModule const& coreCodegenModule() {
    static CppModule const module{"veltran/shared/options/coreCodegen"};
    return module;
}

} // namespace veltran::options_codegen
