#include "descrParser/Enum.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/TemplateType.hpp"
#include "descrParser/Type.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>
#include <set>

namespace veltran::options_codegen {
namespace {

using testSupport::coreInclude;

// Conversions of a value "v" from and to its string form.
struct Conversions {
    // Text expected from fromStringS for the argument "v"; the other field is the one expected
    // from toStringS.
    std::string from;
    std::string to;
};

// For types whose SML value is passed on as it is: the argument comes back bare, without
// parentheses.
Conversions const unchanged{"v", "v"};
Conversions const asString{"Strings.makestring (v)", "Strings.New (v)"};
// Differs from mappedString just in the missing parentheses around v. The comparison is on exact
// text, so the two cannot be merged: MacroDefine and MacroUndefine expect this form, the list(...)
// instances the other.
Conversions const stringList{"List.map Strings.makestring v", "List.map Strings.New v"};
// This is the text of asString with "List.map " in front, which applies the element's conversion
// to each item of the list.
Conversions const mappedString{"List.map Strings.makestring (v)", "List.map Strings.New (v)"};

// One row of the table below. The rows are brace-initialised by position, so a field added or
// moved here shifts the columns of each row.
struct ExpectedType {
    // Serves both as the key for the registry lookup and as the expected name of the type found.
    // For template instances it is the full text with arguments and no spaces after the commas.
    std::string name;
    std::string cppName;
    // Compared as a vector, so order counts. For a template instance the template's own header
    // comes first and those of the arguments follow, as in custom, tbl, vector, functionName for
    // Custom(FunctionSelection,list(FunctionName)).
    std::vector<std::string> includes;
    std::string smlName;
    // Equals smlName for the simple types, but a template instance keeps its registered name here:
    // list(File) has the smlName "string list" and the smlTypeName "list(File)".
    std::string smlTypeName;
    // May be empty, as for int, whereas integer, with the same C++ and SML names, has INTEGER. For
    // instances it can depend on the argument: EnumOrAlternate(JsfEnum,File) expects FILE, but
    // EnumOrAlternate(AutoNoneEnum,SourceEncoding) expects STRING.
    std::string paramKind;
    // Empty means that the type reports no option kind, which is different from reporting an empty
    // text.
    boost::optional<std::string> optKind;
    Conversions conversions;
    // True for the list types, but also for IncrementedFlag, whose SML type is a plain bool. It
    // therefore cannot be derived from the SML name.
    bool multiple;
    boost::optional<std::string> defaultValue;
};

// The name follows the group "Tbl" created in the first test, as does the Tbl_Types:: qualifier in
// the C++ names. Renaming the group there means changing both. The quotes are part of the expected
// include text.
std::string const tbl = "\"Tbl_Types.hpp\"";
// Objects at namespace scope in one file are initialised from top to bottom, so these constants
// must stay above expectedTypes, which copies their values. The list instances use this header
// except list(string), which expects type/stringVector.hpp in its place.
std::string const vector = "<vector>";
auto const stringRetype = coreInclude("type/StringRetype.hpp");
auto const pathRetype = coreInclude("type/PathRetype.hpp");
auto const fileOrDirs = coreInclude("type/FileOrDirs.hpp");
auto const functionName = coreInclude("type/FunctionName.hpp");
auto const custom = coreInclude("type/Custom.hpp");
auto const enumOrAlternate = coreInclude("type/EnumOrAlternate.hpp");
// One bool, twelve integers and four strings, 17 arguments in all. It is a constant because the
// text serves as name and SML type name in the table and again as a lookup key in a later test.
std::string const tupleName =
    "tuple(bool,integer,integer,integer,integer,integer,integer,integer,integer,integer,integer,"
    "integer,integer,string,string,string,string)";
// Stands in the table for "no option kind" and "no default value".
boost::optional<std::string> const no;
boost::optional<std::string> const falseText = std::string("false");

// Every registered name of the built-in table with its texts in both
// languages. The template arguments that name enumerations are declared by
// the group "Tbl".
// clang-format off
std::vector<ExpectedType> const expectedTypes = {
    {"bool", "bool", {}, "bool", "bool", "NO_PARAM", no, unchanged, false, falseText},
    {"int", "int", {}, "int", "int", "", no, unchanged, false, no},
    {"Command", "type::Command", {stringRetype}, "string", "string", "COMMAND", no, asString, false, no},
    {"CriticalSection", "type::CriticalSection", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"Directory", "type::Directory", {pathRetype}, "string", "string", "DIRECTORY", no, asString, false, no},
    {"File", "type::File", {pathRetype}, "string", "string", "FILE", no, asString, false, no},
    {"Feature", "type::Feature", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"FileOrDirs", "type::FileOrDirs", {fileOrDirs}, "string", "string", "STRING", no, asString, false, no},
    {"FunctionName", "type::FunctionName", {functionName}, "string", "string", "STRING", no, asString, false, no},
    {"IncrementedFlag", "type::IncrementedFlag", {coreInclude("type/IncrementedFlag.hpp")}, "bool", "bool", "NO_PARAM", no, unchanged, true, falseText},
    {"integer", "int", {}, "int", "int", "INTEGER", std::string("OPT_INT"), unchanged, false, no},
    {"MacroDefine", "type::MacroDefine", {coreInclude("type/MacroDefine.hpp")}, "string list", "string list", "STRING_LIST", std::string("OPT_STR_LIST"), stringList, true, no},
    {"MacroUndefine", "type::MacroUndefine", {coreInclude("type/MacroUndefine.hpp")}, "string list", "string list", "STRING_LIST", std::string("OPT_STR_LIST"), stringList, true, no},
    {"ModulePrecision", "type::ModulePrecision", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"OptionsFile", "type::OptionsFile", {coreInclude("type/OptionsFile.hpp")}, "string", "string", "STRING", no, asString, false, no},
    {"OptionsForSources", "type::OptionsForSources", {coreInclude("type/OptionsForSources.hpp")}, "String_List_List.T", "String_List_List.T", "COLON_SEPARATED_STRING_LIST", std::string("OPT_STR_LIST_LIST"), unchanged, true, no},
    {"Pragma", "type::Pragma", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"Program", "veltran::options::type::Program", {coreInclude("type/Program.hpp")}, "string", "string", "STRING", no, asString, false, no},
    {"ReadFile", "veltran::options::type::ReadFile", {coreInclude("type/ReadFile.hpp")}, "string", "string", "FILE", no, asString, false, no},
    {"SourceEncoding", "type::SourceEncoding", {coreInclude("type/SourceEncoding.hpp")}, "string", "string", "STRING", no, asString, false, no},
    {"Type", "type::Type", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"SfrType", "type::SfrType", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"Variable", "type::Variable", {stringRetype}, "string", "string", "STRING", no, asString, false, no},
    {"uinteger", "unsigned int", {}, "int", "int", "POSITIVE_INT", std::string("OPT_INT"), unchanged, false, no},
    {"string", "std::string", {"<string>"}, "string", "string", "STRING", no, asString, false, no},
    {"char", "char", {}, "char", "char", "CHAR", std::string("OPT_CHAR"), unchanged, false, no},

    {"list(FunctionName)", "std::vector <type::FunctionName>", {vector, functionName}, "string list", "list(FunctionName)", "STRING_LIST", no, mappedString, true, no},
    {"Custom(AutoEnum,FileOrDirs)", "type::Custom <Tbl_Types::AutoEnum, type::FileOrDirs>", {custom, tbl, fileOrDirs}, "string", "Custom(AutoEnum,FileOrDirs)", "STRING", no, asString, false, no},
    {"Custom(FeatureSelection,Feature)", "type::Custom <Tbl_Types::FeatureSelection, type::Feature>", {custom, tbl, stringRetype}, "string", "Custom(FeatureSelection,Feature)", "STRING", no, asString, false, no},
    {"Custom(DoNotGenerateResultsSelection,FileOrDirs)", "type::Custom <Tbl_Types::DoNotGenerateResultsSelection, type::FileOrDirs>", {custom, tbl, fileOrDirs}, "string", "Custom(DoNotGenerateResultsSelection,FileOrDirs)", "STRING", no, asString, false, no},
    {"Custom(GenerateResultsSelection,FileOrDirs)", "type::Custom <Tbl_Types::GenerateResultsSelection, type::FileOrDirs>", {custom, tbl, fileOrDirs}, "string", "Custom(GenerateResultsSelection,FileOrDirs)", "STRING", no, asString, false, no},
    {"Custom(FunctionSelection,FunctionName)", "type::Custom <Tbl_Types::FunctionSelection, type::FunctionName>", {custom, tbl, functionName}, "string", "Custom(FunctionSelection,FunctionName)", "STRING", no, asString, false, no},
    {"Custom(FunctionSelection,list(FunctionName))", "type::Custom <Tbl_Types::FunctionSelection, std::vector <type::FunctionName>>", {custom, tbl, vector, functionName}, "string", "Custom(FunctionSelection,list(FunctionName))", "STRING", no, asString, false, no},
    {"Custom(SystemInputsSelection,list(FunctionName))", "type::Custom <Tbl_Types::SystemInputsSelection, std::vector <type::FunctionName>>", {custom, tbl, vector, functionName}, "string", "Custom(SystemInputsSelection,list(FunctionName))", "STRING", no, asString, false, no},
    {"Custom(VariableSelection,Variable)", "type::Custom <Tbl_Types::VariableSelection, type::Variable>", {custom, tbl, stringRetype}, "string", "Custom(VariableSelection,Variable)", "STRING", no, asString, false, no},
    {"EnumOrAlternate(AutoNoneEnum,SourceEncoding)", "type::EnumOrAlternate <Tbl_Types::AutoNoneEnum, type::SourceEncoding>", {enumOrAlternate, tbl, coreInclude("type/SourceEncoding.hpp")}, "string", "EnumOrAlternate(AutoNoneEnum,SourceEncoding)", "STRING", no, asString, false, no},
    {"EnumOrAlternate(CustomEnum,File)", "type::EnumOrAlternate <Tbl_Types::CustomEnum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(CustomEnum,File)", "FILE", no, asString, false, no},
    {"EnumOrAlternate(JsfEnum,File)", "type::EnumOrAlternate <Tbl_Types::JsfEnum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(JsfEnum,File)", "FILE", no, asString, false, no},
    {"EnumOrAlternate(Misra2Enum,File)", "type::EnumOrAlternate <Tbl_Types::Misra2Enum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(Misra2Enum,File)", "FILE", no, asString, false, no},
    {"EnumOrAlternate(Misra3Enum,File)", "type::EnumOrAlternate <Tbl_Types::Misra3Enum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(Misra3Enum,File)", "FILE", no, asString, false, no},
    {"EnumOrAlternate(MisraAcAgcEnum,File)", "type::EnumOrAlternate <Tbl_Types::MisraAcAgcEnum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(MisraAcAgcEnum,File)", "FILE", no, asString, false, no},
    {"EnumOrAlternate(MisraCppEnum,File)", "type::EnumOrAlternate <Tbl_Types::MisraCppEnum, type::File>", {enumOrAlternate, tbl, pathRetype}, "string", "EnumOrAlternate(MisraCppEnum,File)", "FILE", no, asString, false, no},
    {"list(CriticalSection)", "std::vector <type::CriticalSection>", {vector, stringRetype}, "string list", "list(CriticalSection)", "STRING_LIST", no, mappedString, true, no},
    {"list(Directory)", "std::vector <type::Directory>", {vector, pathRetype}, "string list", "list(Directory)", "DIRECTORY", no, mappedString, true, no},
    {"list(File)", "std::vector <type::File>", {vector, pathRetype}, "string list", "list(File)", "FILE_LIST", no, mappedString, true, no},
    {"list(ModulePrecision)", "std::vector <type::ModulePrecision>", {vector, stringRetype}, "string list", "list(ModulePrecision)", "STRING_LIST", no, mappedString, true, no},
    {"list(Pragma)", "std::vector <type::Pragma>", {vector, stringRetype}, "string list", "list(Pragma)", "STRING_LIST", no, mappedString, true, no},
    {"list(ReadFile)", "std::vector <veltran::options::type::ReadFile>", {vector, coreInclude("type/ReadFile.hpp")}, "string list", "list(ReadFile)", "FILE_LIST", no, mappedString, true, no},
    {"list(SfrType)", "std::vector <type::SfrType>", {vector, stringRetype}, "string list", "list(SfrType)", "STRING_LIST", no, mappedString, true, no},
    {"list(Type)", "std::vector <type::Type>", {vector, stringRetype}, "string list", "list(Type)", "STRING_LIST", no, mappedString, true, no},
    {"list(string)", "std::vector <std::string>", {coreInclude("type/stringVector.hpp")}, "string list", "list(string)", "STRING_LIST", no, mappedString, true, no},
    {tupleName, "std::tuple <bool, int, int, int, int, int, int, int, int, int, int, int, int, std::string, std::string, std::string, std::string>", {coreInclude("type/tuple.hpp")}, "string", tupleName, "STRING", no, asString, false, no},
};
// clang-format on

std::vector<std::string> const enumArguments = {
    "AutoEnum",
    "FeatureSelection",
    "DoNotGenerateResultsSelection",
    "GenerateResultsSelection",
    "FunctionSelection",
    "SystemInputsSelection",
    "VariableSelection",
    "AutoNoneEnum",
    "CustomEnum",
    "JsfEnum",
    "Misra2Enum",
    "Misra3Enum",
    "MisraAcAgcEnum",
    "MisraCppEnum",
};

// Reads each row's type back from the registry, then checks that the registry holds the table's
// names and the enumerations and nothing else.
TEST(BuiltinTypes, EveryRowIsFoundByItsNameWithItsExactTexts) {
    testSupport::GroupParts parts;
    // Rows such as Custom(AutoEnum,FileOrDirs) expect Tbl_Types::AutoEnum in their C++ text, so
    // the enumerations have to belong to a group before those rows are compared.
    for (auto const& name : enumArguments) {
        parts.enums.push_back(testSupport::makeEnum(name));
    }
    auto const group = testSupport::makeGroup("Tbl", parts);
    group->connect();

    // Starts after the group is set up, so it covers just the lookups and text queries of the
    // loop, which must print nothing to stderr.
    testSupport::StderrCapture capture;
    for (auto const& expected : expectedTypes) {
        // Adds the row's name to a failure message; without it a failed comparison in the loop
        // would not say which type it concerns.
        SCOPED_TRACE(expected.name);
        Type const* const type = Type::get_instance(expected.name);
        // An assertion rather than an expectation, because the next lines dereference the pointer.
        // A missing row thus ends the test, and the rows after it and the check of the name set do
        // not run.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name, expected.name);
        EXPECT_EQ(testSupport::cppName(*type), expected.cppName);
        EXPECT_EQ(testSupport::cppIncludes(*type), expected.includes);
        // Asking on behalf of SML must give the same C++ include list.
        EXPECT_EQ(testSupport::cppIncludes(*type, generation::Sml), expected.includes);
        // The values 0 to 3 are the four combinations of the two lowest bits; none of them may
        // change the SML name of a row.
        for (unsigned int flags = 0; flags < 4; ++flags) {
            EXPECT_EQ(testSupport::smlName(*type, flags), expected.smlName) << flags;
        }
        EXPECT_EQ(testSupport::smlTypeName(*type), expected.smlTypeName);
        EXPECT_EQ(testSupport::paramKind(*type), expected.paramKind);
        EXPECT_EQ(testSupport::optKind(*type), expected.optKind);
        EXPECT_TRUE(testSupport::smlImports(*type).empty());
        EXPECT_EQ(testSupport::fromStringS(*type, "v"), expected.conversions.from);
        EXPECT_EQ(testSupport::toStringS(*type, "v"), expected.conversions.to);
        EXPECT_EQ(type->isMultiple(), expected.multiple);
        EXPECT_EQ(type->defaultValue, expected.defaultValue);
        // The built-in types belong to no group. This holds also for instances that take an
        // enumeration of "Tbl" as argument: the argument's group does not become the group of the
        // instance.
        EXPECT_EQ(type->prefix(), "");
        EXPECT_EQ(type->group, nullptr);
    }
    EXPECT_EQ(capture.text(), "");

    // Collected into a set so that the comparison does not depend on the order of the registry. It
    // is exact in both directions: a type without a row fails it, and so does a type that other
    // code in the same process has left registered.
    std::set<std::string> registered;
    for (auto const& entry : Type::instances()) {
        registered.insert(entry.first);
    }
    std::set<std::string> expectedNames(enumArguments.begin(), enumArguments.end());
    for (auto const& expected : expectedTypes) {
        expectedNames.insert(expected.name);
    }
    // A set swallows duplicates, so a row listed twice would go unnoticed without this count. The
    // 52 rows are 26 simple types and 26 template instances; with the 14 enumerations the set
    // comparison covers 66 names.
    EXPECT_EQ(expectedTypes.size(), 52u);
    EXPECT_EQ(registered, expectedNames);
}

TEST(BuiltinTypes, GenericTypesHaveTheirTemplateTextAndHeader) {
    struct Expected {
        std::string name;
        // The header of the bare template, which an instance may replace: tuple has <tuple> here,
        // while the tuple row of the table expects type/tuple.hpp.
        std::string include;
        std::string cppName;
    };
    Expected const expectedGenerics[] = {
        {"Custom", custom, "type::Custom"},
        {"EnumOrAlternate", enumOrAlternate, "type::EnumOrAlternate"},
        {"list", "<vector>", "std::vector"},
        {"tuple", "<tuple>", "std::tuple"},
    };
    // The result is not used. The call ensures that a type lookup has happened before the generics
    // are counted, even when this test runs alone.
    Type::get_instance("bool");
    EXPECT_EQ(GenericType::instances().size(), 4u);
    for (auto const& expected : expectedGenerics) {
        GenericType const* const generic = GenericType::get_instance(expected.name);
        ASSERT_NE(generic, nullptr) << expected.name;
        // The stub produces the text and the data holds the template's values for one language, so
        // both have to be fetched for the same language, here C++.
        auto const& stub = generation::cppStub(*generic);
        auto const& data = generic->data<generation::Cpp>();
        EXPECT_EQ(stub.qualifiedTypeName(*generic, data), expected.cppName);
        EXPECT_EQ(stub.includes(*generic, data, GenerationConfig{generation::Cpp}),
                  (std::vector<std::string>{expected.include}));
    }
}

TEST(BuiltinTypes, TemplateInstancesKnowTheirGenericAndArguments) {
    auto const* instance = dynamic_cast<TemplateType const*>(
        Type::get_instance("Custom(FunctionSelection,list(FunctionName))"));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->generic, GenericType::get_instance("Custom"));
    EXPECT_EQ(instance->argNames,
              (std::vector<std::string>{"FunctionSelection", "list(FunctionName)"}));
    EXPECT_EQ(instance->argTypes, (std::vector<Type const*>{nullptr, nullptr}));

    auto const* tuple = dynamic_cast<TemplateType const*>(Type::get_instance(tupleName));
    ASSERT_NE(tuple, nullptr);
    EXPECT_EQ(tuple->argNames.size(), 17u);
}

TEST(BuiltinTypes, OnlyFunctionNameHasTheRestrictedStringProperty) {
    EXPECT_EQ(Type::get_instance("FunctionName")->getValueForKey("custom-restricted-string"),
              "fun1,fun2,...");
    // Written as try and catch because the message is compared as well. "map::at" is the wording
    // of libstdc++; another standard library may phrase it differently.
    try {
        Type::get_instance("File")->getValueForKey("custom-restricted-string");
        FAIL() << "expected std::out_of_range";
    } catch (std::out_of_range const& error) {
        EXPECT_STREQ(error.what(), "map::at");
    }
    // Walks the registry and not the table, so enumerations registered at that moment must have no
    // properties either.
    for (auto const& entry : Type::instances()) {
        if (entry.first != "FunctionName") {
            EXPECT_TRUE(entry.second->properties.empty()) << entry.first;
        }
    }
}

} // namespace
} // namespace veltran::options_codegen
