#include "descrParser/Generation.hpp"

#include "descrParser/BuiltinType.hpp"
#include "descrParser/Manipulation.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Type.hpp"
#include "descrParser/TypeRef.hpp"
#include "support/ModelHelpers.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>

namespace veltran::options_codegen {
namespace {

using generation::Data;
using generation::Manipulation;

// Each form of settings is an aggregate made from its values in order, and
// the language numbers 0 and 1 name the same forms as Cpp and Sml.
TEST(Manipulation, EachFormIsMadeFromItsValuesInOrder) {
    Manipulation<0, CppHeader> const header{coreModule() / "type/Gen.hpp"};
    EXPECT_EQ(header.header.expand(), testSupport::coreInclude("type/Gen.hpp"));

    Manipulation<0, CppHeader, std::string> const headerAndText{CppHeader("<gen>"), "gen::Text"};
    EXPECT_EQ(headerAndText.header.expand(), "<gen>");
    EXPECT_EQ(headerAndText.cppType, "gen::Text");

    Manipulation<1, std::string, std::string> const kindAndText{"STRING", "string"};
    EXPECT_EQ(kindAndText.paramKind, "STRING");
    EXPECT_EQ(kindAndText.smlType, "string");

    Manipulation<1, std::string, std::string, std::string> const kindsAndText{"INTEGER", "OPT_INT",
                                                                              "int"};
    EXPECT_EQ(kindsAndText.paramKind, "INTEGER");
    EXPECT_EQ(kindsAndText.optKind, "OPT_INT");
    EXPECT_EQ(kindsAndText.smlType, "int");

    static_assert(
        std::is_same_v<Manipulation<generation::Cpp, CppHeader>, Manipulation<0, CppHeader>>);
    static_assert(std::is_same_v<Manipulation<generation::Sml, std::string, std::string>,
                                 Manipulation<1, std::string, std::string>>);
    static_assert(std::is_aggregate_v<Manipulation<0, CppHeader>>);
    static_assert(std::is_aggregate_v<Manipulation<0, CppHeader, std::string>>);
    static_assert(std::is_aggregate_v<Manipulation<1, std::string, std::string>>);
    static_assert(std::is_aggregate_v<Manipulation<1, std::string, std::string, std::string>>);
}

// data<1>() and data<Sml>() are one block, for objects whose blocks stand in
// place (references, options) and for types, whose Standard ML block their
// kind makes.
TEST(Root, ALanguageIsNamedByItsNumberOrItsEnumerator) {
    TypeRef ref("GenRef");
    auto const option = testSupport::makeOption("gen-option");
    auto const type = std::make_unique<BuiltinType>("GenBuiltin", boost::none, false);
    TypeRef const& constRef = ref;
    Type const& constType = *type;

    static_assert(std::is_same_v<decltype(ref.data<1>()), Data<generation::Sml, TypeRef>&>);
    static_assert(
        std::is_same_v<decltype(constRef.data<0>()), Data<generation::Cpp, TypeRef> const&>);
    static_assert(
        std::is_same_v<decltype(constType.data<1>()), Data<generation::Sml, Type> const&>);
    EXPECT_EQ(&ref.data<0>(), &ref.data<generation::Cpp>());
    EXPECT_EQ(&ref.data<1>(), &ref.data<generation::Sml>());
    EXPECT_EQ(&constRef.data<1>(), &ref.data<1>());
    EXPECT_EQ(&option->data<1>(), &option->data<generation::Sml>());
    EXPECT_EQ(&constType.data<0>(), &type->data<generation::Cpp>());
    EXPECT_EQ(&constType.data<1>(), &type->data<generation::Sml>());

    type->data<1>().paramKind = "GEN_KIND";
    type->data<1>().optKind = "OPT_GEN";
    EXPECT_EQ(testSupport::paramKind(*type), "GEN_KIND");
    EXPECT_EQ(testSupport::optKind(*type), std::string("OPT_GEN"));
}

} // namespace
} // namespace veltran::options_codegen
