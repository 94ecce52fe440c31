#include "descrParser/TemplateType.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenericType.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <boost/algorithm/string/replace.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace veltran::options_codegen {
namespace {

using generation::Manipulation;
using testSupport::GroupParts;
using testSupport::makeEnum;
using testSupport::makeGroup;

// Throws instead of returning null, so a test can use the reference without a check of its own; a
// name that gives some other kind of type ends up here too.
TemplateType const& instance(std::string const& name) {
    auto const* type = dynamic_cast<TemplateType const*>(Type::get_instance(name));
    if (!type) {
        throw std::logic_error("no template instance " + name);
    }
    return *type;
}

// The caller has to hold on to the returned group: once it is destroyed, its enum can no longer be
// found by name.
std::shared_ptr<Group> groupDeclaring(std::string const& groupName, std::string const& enumName) {
    GroupParts parts;
    parts.enums = {makeEnum(enumName)};
    auto group = makeGroup(groupName, parts);
    group->connect();
    return group;
}

// Returns a fixed text when nothing is thrown, so the caller's comparison fails with a readable
// difference. Exceptions of other types pass through.
std::string unresolvedText(std::function<void()> const& request) {
    try {
        request();
    } catch (UnresolvedReferenceError const& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(TemplateType, BuildRegistersTheGenericNameWithItsArguments) {
    Type::get_instance("bool");
    auto const built =
        TemplateType::build(GenericType::get_instance("list"), {"Directory", "File"}, false);
    EXPECT_EQ(built->name, "list(Directory,File)");
    EXPECT_EQ(Type::get_instance("list(Directory,File)"), built);
    EXPECT_EQ(testSupport::cppName(*built), "std::vector <type::Directory, type::File>");
    EXPECT_FALSE(built->isMultiple());

    auto const withEmptyArgument =
        TemplateType::build(GenericType::get_instance("tuple"), {"", "x"}, true);
    EXPECT_EQ(withEmptyArgument->name, "tuple(,x)");
    EXPECT_THROW(TemplateType::build(nullptr, {"File"}, false), IncompleteElementError);
}

TEST(TemplateType, ResolvesItsArgumentsOnceTheFirstOneIsKnown) {
    auto const& custom = instance("Custom(AutoEnum,FileOrDirs)");
    Type const* const fileOrDirs = Type::get_instance("FileOrDirs");
    testSupport::StderrCapture capture;

    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "Type 'AutoEnum' not found.\n");
    EXPECT_EQ(custom.argTypes, (std::vector<Type const*>{nullptr, fileOrDirs}));
    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "Type 'AutoEnum' not found.\n");

    auto const group = groupDeclaring("Opts", "AutoEnum");
    custom.checkArgsType();
    custom.checkArgsType();
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(custom.argTypes, (std::vector<Type const*>{group->enums[0].get(), fileOrDirs}));
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <Opts_Types::AutoEnum, type::FileOrDirs>");
    EXPECT_EQ(
        testSupport::cppIncludes(custom),
        (std::vector<std::string>{testSupport::coreInclude("type/Custom.hpp"), "\"Opts_Types.hpp\"",
                                  testSupport::coreInclude("type/FileOrDirs.hpp")}));
    EXPECT_EQ(testSupport::smlName(custom, 3), "string");
    EXPECT_EQ(testSupport::fromStringS(custom, "v"), "Strings.makestring (v)");
}

TEST(TemplateType, TextOfAnUnresolvedArgumentIsRefusedByName) {
    auto const& custom = instance("Custom(FeatureSelection,Feature)");
    testSupport::StderrCapture capture;
    EXPECT_EQ(unresolvedText([&] { testSupport::cppName(custom); }),
              "Template argument 'FeatureSelection' of 'Custom(FeatureSelection,Feature)' is not "
              "resolved.");
    EXPECT_EQ(unresolvedText([&] { testSupport::cppIncludes(custom); }),
              "Template argument 'FeatureSelection' of 'Custom(FeatureSelection,Feature)' is not "
              "resolved.");
    // Each of the two requests tries the lookup anew, hence two lines.
    EXPECT_EQ(capture.text(),
              "Type 'FeatureSelection' not found.\nType 'FeatureSelection' not found.\n");
}

TEST(TemplateType, OwnHeaderStandsAloneWithoutLookingAtTheArguments) {
    testSupport::StderrCapture capture;
    auto const& strings = instance("list(string)");
    EXPECT_EQ(testSupport::cppIncludes(strings),
              (std::vector<std::string>{testSupport::coreInclude("type/stringVector.hpp")}));
    EXPECT_EQ(strings.argTypes, (std::vector<Type const*>{nullptr}));
    EXPECT_EQ(capture.text(), "");
}

TEST(TemplateType, NeverUsesAnArgumentTypeThatWasDestroyed) {
    auto const& custom = instance("Custom(GenerateResultsSelection,FileOrDirs)");
    auto first = groupDeclaring("FirstOwner", "GenerateResultsSelection");
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <FirstOwner_Types::GenerateResultsSelection, type::FileOrDirs>");

    // Destroying the group destroys the enum that was resolved above. A pointer kept from then
    // would dangle, so the next request has to notice the loss and look the name up again, which
    // fails.
    first.reset();
    testSupport::StderrCapture capture;
    EXPECT_EQ(unresolvedText([&] { testSupport::cppName(custom); }),
              "Template argument 'GenerateResultsSelection' of "
              "'Custom(GenerateResultsSelection,FileOrDirs)' is not resolved.");
    EXPECT_EQ(capture.take(), "Type 'GenerateResultsSelection' not found.\n");

    auto const second = groupDeclaring("SecondOwner", "GenerateResultsSelection");
    // The same instance picks up the enum of the new owner, as the changed namespace shows.
    EXPECT_EQ(testSupport::cppName(custom),
              "type::Custom <SecondOwner_Types::GenerateResultsSelection, type::FileOrDirs>");
    EXPECT_EQ(capture.take(), "");
}

TEST(TemplateType, WithoutArgumentsItHasNothingToResolve) {
    Type::get_instance("bool");
    auto const empty = TemplateType::build(GenericType::get_instance("tuple"), {}, false);
    testSupport::StderrCapture capture;
    empty->checkArgsType();
    EXPECT_TRUE(empty->argTypes.empty());
    EXPECT_EQ(capture.text(), "");
    try {
        empty->argType(0);
        ADD_FAILURE() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Template type 'tuple()' has no argument 0.");
    }
}

TEST(TemplateType, BuiltInstanceLivesRegisteredWhenItsMakerDropsIt) {
    Type::get_instance("bool");
    TemplateType::build(GenericType::get_instance("list"), {"File", "Pragma"}, true);
    TemplateType const* const second =
        TemplateType::build(GenericType::get_instance("list"), {"File", "Pragma"}, false);

    auto const* found = dynamic_cast<TemplateType const*>(Type::get_instance("list(File,Pragma)"));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, second);
    EXPECT_TRUE(found->isMultiple());
    EXPECT_EQ(found->generic, GenericType::get_instance("list"));
    EXPECT_EQ(found->argNames, (std::vector<std::string>{"File", "Pragma"}));
    EXPECT_EQ(found->argTypes, (std::vector<Type const*>{nullptr, nullptr}));
    EXPECT_EQ(testSupport::cppName(*found), "std::vector <type::File, type::Pragma>");
    EXPECT_EQ(found->argTypes,
              (std::vector<Type const*>{Type::get_instance("File"), Type::get_instance("Pragma")}));
    // The later one of the same name is complete and usable, though unregistered.
    EXPECT_EQ(second->name, "list(File,Pragma)");
    EXPECT_EQ(testSupport::cppName(*second), "std::vector <type::File, type::Pragma>");
}

TEST(TemplateType, StreamedSettingsFillItsBlocksAndReplaceEarlierOnes) {
    Type::get_instance("bool");
    auto& instance = *TemplateType::build(GenericType::get_instance("list"), {"Type"}, true);
    TemplateType& streamed = instance
                             << Manipulation<1, std::string, std::string>{"STRING", "string"}
                             << Manipulation<0, CppHeader>{coreModule() / "type/first.hpp"}
                             << Manipulation<0, CppHeader>{CppHeader("<second>")};
    EXPECT_EQ(&streamed, &instance);
    EXPECT_EQ(testSupport::cppIncludes(instance), (std::vector<std::string>{"<second>"}));
    EXPECT_EQ(testSupport::paramKind(instance), "STRING");
    EXPECT_EQ(testSupport::smlName(instance, 3), "string");
    EXPECT_EQ(instance.data<1>().smlType, std::string("string"));

    instance << Manipulation<generation::Sml, std::string, std::string>{"FILE_LIST", "string list"};
    EXPECT_EQ(testSupport::paramKind(instance), "FILE_LIST");
    EXPECT_EQ(testSupport::smlName(instance, 0), "string list");
    EXPECT_EQ(testSupport::optKind(instance), boost::none);
    EXPECT_EQ(testSupport::fromStringS(instance, "v"), "List.map Strings.makestring (v)");
}

TEST(TemplateType, StandardMlTextIsReadFromItsBlock) {
    Type::get_instance("bool");
    auto& instance = *TemplateType::build(GenericType::get_instance("tuple"), {"File"}, false);
    Type const& asType = instance;
    static_assert(
        std::is_same_v<decltype(instance.data<1>().smlType), boost::optional<std::string>>);
    static_assert(
        std::is_same_v<decltype(asType.data<1>()), generation::Data<generation::Sml, Type> const&>);
    EXPECT_EQ(&asType.data<1>(), &instance.data<generation::Sml>());
    EXPECT_EQ(&asType.data<0>(), &instance.data<0>());

    try {
        testSupport::smlName(instance, 3);
        ADD_FAILURE() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Type 'tuple(File)' has no Standard ML text.");
    }
    instance.data<1>().smlType = "real";
    EXPECT_EQ(testSupport::smlName(instance, 3), "real");
    EXPECT_EQ(testSupport::smlTypeName(instance), "tuple(File)");

    // A block that is not a template's carries no Standard ML text.
    auto const other = makeEnum("TmplBlockOther");
    try {
        generation::smlStub(instance).qualifiedTypeName(instance, other->data<1>(), 3);
        ADD_FAILURE() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Type 'tuple(File)' was given a Standard ML block without a "
                                   "Standard ML text.");
    }
}

TEST(TemplateType, WithoutAGenericItsTextsAreRefusedByName) {
    Type::get_instance("bool");
    auto& instance = *TemplateType::build(GenericType::get_instance("list"), {"File"}, true);
    instance.generic = nullptr;
    for (auto const& request : std::vector<std::function<void()>>{
             [&] { testSupport::cppName(instance); }, [&] { testSupport::cppIncludes(instance); },
             [&] { instance.genericType(); }}) {
        try {
            request();
            ADD_FAILURE() << "expected IncompleteElementError";
        } catch (IncompleteElementError const& error) {
            EXPECT_STREQ(error.what(), "Template type 'list(File)' has no generic type.");
        }
    }
}

// What a generator reads from an instance: its C++ text and includes, or the
// refusal of each, with the lines reported on the way.
std::string answersOf(TemplateType const& instance) {
    testSupport::StderrCapture capture;
    std::string text = "name: ";
    try {
        text += testSupport::cppName(instance);
    } catch (UnresolvedReferenceError const& error) {
        text += error.what();
    }
    text += "\nincludes:";
    try {
        for (auto const& include : testSupport::cppIncludes(instance)) {
            text += " " + include;
        }
    } catch (UnresolvedReferenceError const& error) {
        text += std::string(" ") + error.what();
    }
    return text + "\nreported:\n" + capture.text();
}

// The cached argument types are checked against the registry: after the
// types of its arguments were destroyed and their names declared again
// between two calls, an instance answers as one built in the new state.
TEST(TemplateType, AfterArgumentTypesAreDestroyedAnswersAsAnInstanceBuiltAnew) {
    // Groups by name; each declares the enumerations listed for it.
    struct Owners {
        std::map<std::string, std::shared_ptr<Group>> groups;

        void declare(std::string const& groupName, std::vector<std::string> const& enumNames) {
            GroupParts parts;
            for (auto const& enumName : enumNames) {
                parts.enums.push_back(makeEnum(enumName));
            }
            auto group = makeGroup(groupName, parts);
            group->connect();
            groups[groupName] = group;
        }
        void destroy(std::string const& groupName) { groups.at(groupName).reset(); }
    };
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::function<void(Owners&)> before;
        std::function<void(Owners&)> change;
    };
    std::vector<Case> const cases{
        {"the first argument's group destroyed, a new group declaring its name",
         {"TmplFirstEnum", "File"},
         [](Owners& owners) { owners.declare("TmplFirstOld", {"TmplFirstEnum"}); },
         [](Owners& owners) {
             owners.destroy("TmplFirstOld");
             owners.declare("TmplFirstNew", {"TmplFirstEnum"});
         }},
        {"the second argument's group destroyed, a new group declaring its name",
         {"File", "TmplSecondEnum"},
         [](Owners& owners) { owners.declare("TmplSecondOld", {"TmplSecondEnum"}); },
         [](Owners& owners) {
             owners.destroy("TmplSecondOld");
             owners.declare("TmplSecondNew", {"TmplSecondEnum"});
         }},
        {"one group declaring both arguments destroyed, new groups declaring them",
         {"TmplBothA", "TmplBothB"},
         [](Owners& owners) {
             owners.declare("TmplBothOld", {"TmplBothA", "TmplBothB"});
         },
         [](Owners& owners) {
             owners.destroy("TmplBothOld");
             owners.declare("TmplBothNewB", {"TmplBothB"});
             owners.declare("TmplBothNewA", {"TmplBothA"});
         }},
        {"a new group of the same name declaring the argument",
         {"Directory", "TmplSameGroupEnum"},
         [](Owners& owners) { owners.declare("TmplSameGroup", {"TmplSameGroupEnum"}); },
         [](Owners& owners) {
             owners.destroy("TmplSameGroup");
             owners.declare("TmplSameGroup", {"TmplSameGroupEnum"});
         }},
        {"the first of two declarers destroyed: the name passes on",
         {"File", "TmplWaitingEnum"},
         [](Owners& owners) { owners.declare("TmplWaitingFirst", {"TmplWaitingEnum"}); },
         [](Owners& owners) {
             owners.declare("TmplWaitingSecond", {"TmplWaitingEnum"});
             owners.destroy("TmplWaitingFirst");
         }},
        {"destroyed and declared anew twice",
         {"TmplTwiceEnum", "Directory"},
         [](Owners& owners) { owners.declare("TmplTwiceFirst", {"TmplTwiceEnum"}); },
         [](Owners& owners) {
             owners.destroy("TmplTwiceFirst");
             owners.declare("TmplTwiceSecond", {"TmplTwiceEnum"});
             owners.destroy("TmplTwiceSecond");
             owners.declare("TmplTwiceThird", {"TmplTwiceEnum"});
         }},
        {"the second argument destroyed for good",
         {"File", "TmplGoneEnum"},
         [](Owners& owners) { owners.declare("TmplGoneOwner", {"TmplGoneEnum"}); },
         [](Owners& owners) { owners.destroy("TmplGoneOwner"); }},
        {"an enumeration of another name destroyed",
         {"TmplKeptEnum", "File"},
         [](Owners& owners) { owners.declare("TmplKeptOwner", {"TmplKeptEnum"}); },
         [](Owners& owners) {
             owners.declare("TmplKeptOther", {"TmplKeptOtherEnum"});
             owners.destroy("TmplKeptOther");
         }},
    };
    // The first lookup of a type creates the built-in ones, "tuple" among them.
    Type::get_instance("bool");
    for (auto const& [name, args, before, change] : cases) {
        SCOPED_TRACE(name);
        Owners owners;
        before(owners);
        auto const instance = TemplateType::build(GenericType::get_instance("tuple"), args, false);
        std::string const initially = answersOf(*instance);
        EXPECT_EQ(initially,
                  answersOf(*TemplateType::build(GenericType::get_instance("tuple"), args, false)));

        change(owners);

        auto const fresh = TemplateType::build(GenericType::get_instance("tuple"), args, false);
        std::string const expected = answersOf(*fresh);
        EXPECT_EQ(answersOf(*instance), expected);
        EXPECT_EQ(instance->argTypes, fresh->argTypes);
    }
}

// A caller may change the public fields between two calls: the instance then
// answers as one built with the new generic and arguments (the name it was
// registered under aside), and its argument types stay as many as its names.
TEST(TemplateType, AfterItsFieldsChangeAnswersAsAnInstanceBuiltWithThem) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::function<void(TemplateType&)> change;
        std::string newGeneric;
        std::vector<std::string> newArgs;
    };
    std::vector<Case> const cases{
        {"an argument renamed",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argNames[1] = "Pragma"; },
         "tuple",
         {"File", "Pragma"}},
        {"the first argument renamed to a name not registered",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argNames[0] = "TmplFieldsUnknown"; },
         "tuple",
         {"TmplFieldsUnknown", "Directory"}},
        {"an argument added",
         {"File"},
         [](TemplateType& instance) { instance.argNames.push_back("Directory"); },
         "tuple",
         {"File", "Directory"}},
        {"an argument removed",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argNames.pop_back(); },
         "tuple",
         {"File"}},
        {"the arguments cleared",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argNames.clear(); },
         "tuple",
         {}},
        {"arguments given to an instance without any",
         {},
         [](TemplateType& instance) {
             instance.argNames = {"string", "File"};
         },
         "tuple",
         {"string", "File"}},
        {"the argument types cut short",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argTypes.resize(1); },
         "tuple",
         {"File", "Directory"}},
        {"an argument type replaced",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.argTypes[1] = Type::get_instance("Pragma"); },
         "tuple",
         {"File", "Directory"}},
        {"the generic replaced",
         {"File", "Directory"},
         [](TemplateType& instance) { instance.generic = GenericType::get_instance("Custom"); },
         "Custom",
         {"File", "Directory"}},
    };
    Type::get_instance("bool");
    for (auto const& [name, args, change, newGeneric, newArgs] : cases) {
        SCOPED_TRACE(name);
        auto& instance = *TemplateType::build(GenericType::get_instance("tuple"), args, false);
        answersOf(instance);
        change(instance);

        auto const& fresh =
            *TemplateType::build(GenericType::get_instance(newGeneric), newArgs, false);
        std::string expected = answersOf(fresh);
        boost::algorithm::replace_all(expected, "'" + fresh.name + "'", "'" + instance.name + "'");
        EXPECT_EQ(answersOf(instance), expected);
        EXPECT_EQ(instance.argTypes, fresh.argTypes);
        EXPECT_EQ(instance.argTypes.size(), instance.argNames.size());
    }
}

} // namespace
} // namespace veltran::options_codegen
