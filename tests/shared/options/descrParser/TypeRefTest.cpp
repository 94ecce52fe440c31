/*
 * Follows a TypeRef from its text to the registered Type it names. link() looks the text up by
 * exact name and keeps the result in `resolved`; a miss leaves it null and writes one line to
 * stderr. The generated C++ and Standard ML names and resolvedType() depend on that link and throw
 * UnresolvedReferenceError without it.
 */
#include "descrParser/TypeRef.hpp"

#include "descrParser/Errors.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

std::string cppName(TypeRef const& ref) {
    return generation::cppStub(ref).qualifiedTypeName(ref, ref.data<generation::Cpp>());
}

std::string smlName(TypeRef const& ref, unsigned int flags) {
    return generation::smlStub(ref).qualifiedTypeName(ref, ref.data<generation::Sml>(), flags);
}

TEST(TypeRef, ResolvesOnlyExactRegisteredNames) {
    // Held to the end of the test because the enum is registered under its name just as long as it
    // lives.
    auto const color = testSupport::makeEnum("RefColor");
    struct Case {
        std::string text;
        bool resolves;
    };
    Case const cases[] = {
        {"list(File)", true},      {"list(Directory)", true}, {"RefColor", true},
        {"list(RefColor)", false}, {"list( File )", false},   {"list(file)", false},
    };
    testSupport::StderrCapture capture;
    for (auto const& testCase : cases) {
        TypeRef ref(testCase.text);
        ref.link();
        // findInstance runs before take(), so the single message expected below also shows that
        // this lookup writes nothing itself.
        EXPECT_EQ(ref.resolved, Type::findInstance(testCase.text)) << testCase.text;
        EXPECT_EQ(ref.resolved != nullptr, testCase.resolves) << testCase.text;
        // take() hands over the captured text and empties the buffer, so a case sees just its own
        // message.
        EXPECT_EQ(capture.take(),
                  testCase.resolves ? "" : "Type '" + testCase.text + "' not found.\n");
    }
}

TEST(TypeRef, LinksAgainOnlyWhileUnresolved) {
    TypeRef resolved("File");
    TypeRef missing("RefMissing");
    testSupport::StderrCapture capture;
    resolved.link();
    missing.link();
    EXPECT_EQ(capture.take(), "Type 'RefMissing' not found.\n");

    Type const* const file = resolved.resolved;
    resolved.link();
    // An unresolved reference repeats the lookup, and so repeats the message, on each link().
    missing.link();
    EXPECT_EQ(capture.take(), "Type 'RefMissing' not found.\n");
    EXPECT_EQ(resolved.resolved, file);

    auto const late = testSupport::makeEnum("RefMissing");
    // The earlier misses are not remembered: now that the enum exists, the same reference resolves
    // without a message.
    missing.link();
    EXPECT_EQ(missing.resolved, late.get());
    EXPECT_EQ(capture.take(), "");
}

TEST(TypeRef, TextsAreThoseOfTheResolvedType) {
    TypeRef ref("list(File)");
    ref.link();
    EXPECT_EQ(cppName(ref), "std::vector <type::File>");
    EXPECT_EQ(smlName(ref, 3), "string list");
    EXPECT_EQ(&ref.resolvedType(), ref.resolved);
}

TEST(TypeRef, TextsOfAnUnresolvedReferenceAreRefusedByName) {
    TypeRef const ref("RefNeverLinked");
    for (auto const& request : std::vector<std::function<void()>>{
             [&] { cppName(ref); }, [&] { smlName(ref, 0); }, [&] { ref.resolvedType(); }}) {
        try {
            request();
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining requests are still
            // tried.
            ADD_FAILURE() << "expected UnresolvedReferenceError";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_STREQ(error.what(), "Type 'RefNeverLinked' is not resolved.");
        }
    }
}

} // namespace
} // namespace veltran::options_codegen
