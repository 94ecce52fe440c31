/*
 * Covers how include names are formed and ordered. Dividing a CppModule by a path gives a
 * CppHeader that expands to a quoted, joined path, while a CppHeader made from text expands to
 * that text unchanged. The ordering tests then fix how the two kinds mix in a sorted list, which
 * decides the order of includes after std::sort.
 */
#include "descrParser/CppModule.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace veltran::options_codegen {
namespace {

TEST(CppModule, ModuleRootsAreTheThreeRuntimeIncludeRoots) {
    EXPECT_EQ(coreModule().root.string(), "veltran/shared/options/core");
    EXPECT_EQ(constraintModule().root.string(), "veltran/shared/options/constraint");
    EXPECT_EQ(coreCodegenModule().root.string(), "veltran/shared/options/coreCodegen");
    // Two calls must yield the same object, not equal copies, so a reference to the module stays
    // usable.
    EXPECT_EQ(&coreModule(), &coreModule());
}

TEST(CppHeader, ExpandsModuleHeadersAsQuotedJoinedPaths) {
    EXPECT_EQ((coreModule() / "type/PathRetype.hpp").expand(),
              "\"veltran/shared/options/core/type/PathRetype.hpp\"");
    EXPECT_EQ((constraintModule() / "X.hpp").expand(),
              "\"veltran/shared/options/constraint/X.hpp\"");
    EXPECT_EQ((coreModule() / (boost::filesystem::path("predicate") / "And.hpp")).expand(),
              "\"veltran/shared/options/core/predicate/And.hpp\"");
}

// The text is joined as boost::filesystem joins paths, for any root.
TEST(CppHeader, JoinsRootAndPathAsFilesystemPathsJoin) {
    // The pairs cover the awkward joins: a trailing slash on the root, a leading slash on the
    // path, and empty parts. For {"root", "a.hpp"} the quoted result is root/a.hpp.
    std::pair<std::string, std::string> const cases[] = {
        {"root", "a.hpp"}, {"root/", "a.hpp"}, {"root", "/a.hpp"}, {"", "a.hpp"},
        {"root", ""},      {"", ""},           {"/", "a"},         {"r//", "//a"},
    };
    for (auto const& [root, path] : cases) {
        SCOPED_TRACE(root + " | " + path);
        CppModule const module{root};
        // The expected text is computed by Boost instead of being spelled out, so the test follows
        // whatever the library in use does with a path that starts with a slash.
        boost::filesystem::path joined = module.root;
        joined /= path;
        EXPECT_EQ((module / path).expand(), "\"" + joined.string() + "\"");
    }
}

// No quotes are added to ready text, so the caller must supply the delimiters; a
// default-constructed header expands to nothing.
TEST(CppHeader, ReadyIncludeTextExpandsUnchanged) {
    EXPECT_EQ(CppHeader("<tuple>").expand(), "<tuple>");
    EXPECT_EQ(CppHeader().expand(), "");
}

// std::sort needs a strict weak order. Two headers built separately from the same module and path
// must be equivalent, with neither less than the other, and a module header comes before ready
// text.
TEST(CppHeader, OrderIsStrictAndWeak) {
    CppHeader const a = coreModule() / "a.hpp";
    CppHeader const sameAsA = coreModule() / "a.hpp";
    CppHeader const text("<tuple>");

    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a < sameAsA);
    EXPECT_FALSE(sameAsA < a);
    EXPECT_TRUE(a < text);
    EXPECT_FALSE(text < a);
    EXPECT_TRUE(CppHeader("<string>") < CppHeader("<tuple>"));
    EXPECT_FALSE(CppHeader("<tuple>") < CppHeader("<tuple>"));
}

TEST(CppHeader, SortedListHoldsModuleHeadersByRootThenPathBeforeReadyTexts) {
    std::vector<CppHeader> headers{
        CppHeader("<vector>"), coreModule() / "b.hpp", constraintModule() / "z.hpp",
        CppHeader("<string>"), coreModule() / "a.hpp",
    };
    // The root is compared before the path: "constraint" precedes "core" because n comes before r,
    // so z.hpp of the former lands ahead of a.hpp of the latter.
    std::sort(headers.begin(), headers.end());

    std::vector<std::string> expanded;
    for (auto const& header : headers) {
        expanded.push_back(header.expand());
    }
    EXPECT_EQ(expanded, (std::vector<std::string>{
                            "\"veltran/shared/options/constraint/z.hpp\"",
                            "\"veltran/shared/options/core/a.hpp\"",
                            "\"veltran/shared/options/core/b.hpp\"",
                            "<string>",
                            "<vector>",
                        }));
}

} // namespace
} // namespace veltran::options_codegen
