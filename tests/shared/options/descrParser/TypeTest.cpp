#include "descrParser/Type.hpp"

#include "descrParser/Enum.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/ImplementedType.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::makeEnum;

TEST(TypeRegistry, FirstLookupCreatesEveryBuiltinRowEvenWhenItMisses) {
    // instances() gives a plain view and does not trigger the fill, so it is still empty here.
    EXPECT_TRUE(Type::instances().empty());
    testSupport::StderrCapture capture;
    EXPECT_EQ(Type::get_instance("nothing"), nullptr);
    EXPECT_EQ(capture.take(), "Type 'nothing' not found.\n");
    // The missed name adds no row of its own: the count stays at 52 after a later hit as well.
    EXPECT_EQ(Type::instances().size(), 52u);
    EXPECT_EQ(GenericType::instances().size(), 4u);

    Type const* const file = Type::get_instance("File");
    ASSERT_NE(dynamic_cast<ImplementedType const*>(file), nullptr);
    EXPECT_EQ(Type::instances().size(), 52u);
    EXPECT_EQ(capture.take(), "");
}

TEST(TypeRegistry, NamesCompareExactly) {
    testSupport::StderrCapture capture;
    // Case and blanks both count: the Custom name with a blank after its comma misses, while the
    // same name without it is found further down.
    for (auto const* name : {"", "list( File )", "list(file)", "List(File)", "file", " File",
                             "Custom(FunctionSelection, list(FunctionName))"}) {
        EXPECT_EQ(Type::get_instance(name), nullptr) << name;
        EXPECT_EQ(capture.take(), std::string("Type '") + name + "' not found.\n");
    }
    EXPECT_NE(Type::get_instance("list(File)"), nullptr);
    EXPECT_NE(Type::get_instance("Custom(FunctionSelection,list(FunctionName))"), nullptr);
    EXPECT_EQ(capture.take(), "");
}

TEST(TypeRegistry, OnlyTheSequenceTypesAreMultiple) {
    std::set<std::string> multiple;
    // Called for its side effect: without a first lookup the loop would run over an empty registry
    // and find no types.
    Type::get_instance("bool");
    for (auto const& entry : Type::instances()) {
        if (entry.second->isMultiple()) {
            multiple.insert(entry.first);
        }
    }
    // The multiple property cannot be read off the name: MacroDefine and IncrementedFlag have it
    // without being written as list(...).
    EXPECT_EQ(multiple, (std::set<std::string>{
                            "IncrementedFlag", "MacroDefine", "MacroUndefine", "OptionsForSources",
                            "list(FunctionName)", "list(CriticalSection)", "list(Directory)",
                            "list(File)", "list(ModulePrecision)", "list(Pragma)", "list(ReadFile)",
                            "list(SfrType)", "list(Type)", "list(string)"}));
}

TEST(TypeRegistry, EnumDeclaredBeforeTheFirstLookupKeepsABuiltinName) {
    auto const early = makeEnum("File");
    // This first lookup runs the builtin fill, which finds "File" taken and leaves the enum there,
    // yet still creates the other rows, such as Directory.
    EXPECT_EQ(Type::get_instance("File"), early.get());
    EXPECT_EQ(Type::get_instance("Directory")->name, "Directory");
}

TEST(TypeRegistry, EnumDeclaredAfterTheFirstLookupLeavesTheBuiltinInPlace) {
    Type const* const file = Type::get_instance("File");
    {
        // The inner scope ends the enum's life before the next lookup, to show that its destructor
        // does not remove the builtin entry of the same name.
        auto const late = makeEnum("File");
        EXPECT_EQ(Type::get_instance("File"), file);
        EXPECT_EQ(late->name, "File");
    }
    EXPECT_EQ(Type::get_instance("File"), file);
    EXPECT_EQ(testSupport::cppName(*Type::get_instance("File")), "type::File");
}

TEST(TypeRegistry, DestroyingALaterEnumOfATakenNameKeepsTheFirst) {
    auto const first = makeEnum("RegistryColor");
    // The second enum is destroyed at once. Removal must check that the entry is the dying
    // object's own; going by name alone would drop `first`.
    makeEnum("RegistryColor").reset();
    testSupport::StderrCapture capture;
    EXPECT_EQ(Type::get_instance("RegistryColor"), first.get());
    EXPECT_EQ(capture.text(), "");
}

TEST(TypeRegistry, DestroyedEnumIsNoLongerFound) {
    makeEnum("RegistryGone").reset();
    testSupport::StderrCapture capture;
    EXPECT_EQ(Type::get_instance("RegistryGone"), nullptr);
    EXPECT_EQ(capture.text(), "Type 'RegistryGone' not found.\n");
}

TEST(GenericTypeRegistry, GenericTypesExistOnlyAfterTheFirstTypeLookup) {
    testSupport::StderrCapture capture;
    // A GenericType lookup does not start the fill, so even the builtin "list" misses, and the
    // Type registry remains at size 0.
    EXPECT_EQ(GenericType::get_instance("list"), nullptr);
    EXPECT_EQ(capture.take(), "Generic type 'list' not found.\n");
    EXPECT_EQ(Type::instances().size(), 0u);

    // One Type lookup fills both registries, after which "list" is found; "List" still misses
    // because case counts.
    Type::get_instance("list(File)");
    EXPECT_EQ(GenericType::get_instance("list")->name, "list");
    EXPECT_EQ(GenericType::get_instance("List"), nullptr);
    EXPECT_EQ(capture.take(), "Generic type 'List' not found.\n");
}

TEST(GenericTypeRegistry, DestroyingALaterGenericOfATakenNameKeepsTheBuiltin) {
    Type::get_instance("bool");
    GenericType const* const list = GenericType::get_instance("list");
    // The temporary lives until the end of this statement. Its changed cppType must not reach the
    // registered "list", so list(File) still gives std::vector below.
    GenericType("list").data<generation::Cpp>().cppType = "other";
    EXPECT_EQ(GenericType::get_instance("list"), list);
    EXPECT_EQ(testSupport::cppName(*Type::get_instance("list(File)")), "std::vector <type::File>");
}

TEST(ImplementedType, UnknownStandardMlTextHasNoConversion) {
    ImplementedType type("RealLike", boost::none, false);
    type.data<1>().smlType = "real";
    testSupport::StderrCapture capture;
    EXPECT_EQ(testSupport::fromStringS(type, "v"), "");
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(testSupport::toStringS(type, "v"), "");
    EXPECT_EQ(capture.take(), "Missing implementation for 'real'.\n");
    EXPECT_EQ(testSupport::smlName(type, 3), "real");
}

TEST(ImplementedType, MultipleFlagDoesNotChooseTheConversion) {
    ImplementedType type("MultipleString", boost::none, true);
    type.data<1>().smlType = "string";
    EXPECT_EQ(testSupport::fromStringS(type, "v"), "Strings.makestring (v)");
    EXPECT_EQ(testSupport::toStringS(type, "v"), "Strings.New (v)");
}

TEST(ImplementedType, StandardMlTextIsReadFromItsBlock) {
    auto const& file = dynamic_cast<ImplementedType const&>(*Type::get_instance("File"));
    static_assert(std::is_same_v<decltype(file.data<1>().smlType), std::string>);
    Type const& asType = file;
    static_assert(
        std::is_same_v<decltype(asType.data<1>()), generation::Data<generation::Sml, Type> const&>);
    EXPECT_EQ(&asType.data<1>(), &file.data<generation::Sml>());
    EXPECT_EQ(file.data<1>().smlType, "string");
    EXPECT_EQ(file.data<1>().paramKind, std::string("FILE"));

    ImplementedType type("BlockText", boost::none, false);
    EXPECT_EQ(type.data<1>().smlType, "");
    type.data<1>().smlType = "string list";
    EXPECT_EQ(testSupport::smlName(type, 3), "string list");
    EXPECT_EQ(testSupport::smlTypeName(type), "string list");
    EXPECT_EQ(testSupport::fromStringS(type, "v"), "List.map Strings.makestring v");

    // A block that is not an implemented type's carries no Standard ML text.
    auto const other = makeEnum("BlockTextOther");
    auto const& stub = generation::smlStub(type);
    for (auto const& request : std::vector<std::function<void()>>{
             [&] { stub.qualifiedTypeName(type, other->data<1>(), 3); },
             [&] { stub.smlTypeName(type, other->data<1>()); },
             [&] { stub.fromStringS(type, other->data<1>(), "v"); },
             [&] { stub.toStringS(type, other->data<1>(), "v"); }}) {
        try {
            request();
            ADD_FAILURE() << "expected IncompleteElementError";
        } catch (IncompleteElementError const& error) {
            EXPECT_STREQ(error.what(), "Type 'BlockText' was given a Standard ML block without a "
                                       "Standard ML text.");
        }
    }
}

} // namespace
} // namespace veltran::options_codegen
