#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <utility>
#include <variant>

namespace veltran::options_codegen {

class CppHeader;

// One include root of the runtime library that generated code compiles against.
struct CppModule {
    boost::filesystem::path root;

    // A header relative to this root.
    CppHeader operator/(boost::filesystem::path const& path) const;

    ~CppModule();
};

// A header of generated code: either a ready include text ("<string>") or a
// path relative to one of the include roots, written as a quoted include.
class CppHeader {
public:
    using ModuleRelative = std::pair<CppModule const*, boost::filesystem::path>;
    using Value = std::variant<std::string, ModuleRelative>;

    // An empty ready include text.
    CppHeader() = default;
    explicit CppHeader(std::string includeText);
    CppHeader(CppModule const& module, boost::filesystem::path path);

    Value const& value() const { return header; }

    // The include text: the ready text as it stands, or the joined module
    // path between double quotes.
    std::string expand() const;

    // Module-relative headers (by root, then path) sort before ready texts
    // (byte-wise).
    bool operator<(CppHeader const& other) const;

private:
    Value header;
};

CppModule const& coreModule();
CppModule const& constraintModule();
CppModule const& coreCodegenModule();

} // namespace veltran::options_codegen
