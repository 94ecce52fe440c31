#include "descrParser/io/AttributeWriting.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/property_tree/ptree.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace io = veltran::options_codegen::io;
using boost::property_tree::ptree;
using treeBinder::detail::appendEmptyChild;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

TEST(PutAttribute, WritesTextsBooleansAndNumbersInTheirNormalForm) {
    ptree node;

    putAttribute("text", node, std::string("a.b"));
    putAttribute("empty", node, std::string());
    putAttribute("yes", node, true);
    putAttribute("no", node, false);
    putAttribute("zero", node, static_cast<unsigned short>(0));
    putAttribute("max", node, static_cast<unsigned short>(65535));

    EXPECT_EQ(testSupport::treeText(node), "<xmlattr>\n"
                                           "  text = \"a.b\"\n"
                                           "  empty = \"\"\n"
                                           "  yes = \"true\"\n"
                                           "  no = \"false\"\n"
                                           "  zero = \"0\"\n"
                                           "  max = \"65535\"\n");
}

TEST(PutAttribute, AppendsAfterExistingContentAndReplacesNothing) {
    ptree node;
    node.push_back({"child", ptree()});

    // The same name twice gives two entries, 1 then 2. The dot stays part of the name, although
    // ptree::put would take it as a path separator.
    putAttribute("a.b", node, std::string("1"));
    putAttribute("a.b", node, std::string("2"));

    EXPECT_EQ(testSupport::treeText(node), "child = \"\"\n"
                                           "<xmlattr>\n"
                                           "  a.b = \"1\"\n"
                                           "  a.b = \"2\"\n");
}

TEST(PutOptionalAttribute, WritesOnlyASetValue) {
    ptree node;

    putOptionalAttribute("absent", node, boost::optional<std::string>());
    putOptionalAttribute("absentFlag", node, boost::optional<bool>());
    // Unset optionals must not even create an empty <xmlattr> child, or the node would no longer
    // be empty.
    EXPECT_TRUE(node.empty());

    // An empty string and false are set values, so both are written.
    putOptionalAttribute("present", node, boost::optional<std::string>(""));
    putOptionalAttribute("flag", node, boost::optional<bool>(false));
    EXPECT_EQ(testSupport::treeText(node), "<xmlattr>\n"
                                           "  present = \"\"\n"
                                           "  flag = \"false\"\n");
}

// What appendEmptyChild does, made anew at every call: a new empty child
// under exactly `key`, after the node's other children.
ptree& appendByHand(ptree& node, std::string const& key) {
    return node.push_back({key, ptree()})->second;
}

using Append = std::function<ptree&(ptree&, std::string const&)>;

// More distinct keys than the kept children's store holds.
void appendManyKeys(ptree& root, Append const& append) {
    for (int index = 0; index < 600; ++index) {
        auto const key = "many" + std::to_string(index);
        auto& child = append(root, key);
        child.data() = "v" + std::to_string(index);
        append(child, key).data() = "inner";
    }
}

// The children kept per key are copied, never handed out: whatever a caller
// does to a child it got, and wherever it asks, the next child is as new.
TEST(AppendEmptyChild, GivesANewEmptyChildWhateverWasDoneWithTheOnesBefore) {
    struct Case {
        std::string name;
        std::function<void(ptree& root, Append const& append)> calls;
    };
    std::vector<Case> const cases{
        {"a child filled with data and children, then its key again",
         [](ptree& root, Append const& append) {
             auto& first = append(root, "option");
             first.data() = "filled";
             first.push_back({"sub", ptree("x")});
             append(first, "inner").data() = "deep";
             append(root, "option");
             append(root, "option").push_back({"other", ptree()});
             append(root, "option");
         }},
        {"a child replaced by another tree and renamed inside, then its key again",
         [](ptree& root, Append const& append) {
             auto& first = append(root, "literal");
             first = ptree("replaced");
             first.push_back({"comment", ptree("c")});
             first.erase("comment");
             first.push_back({"renamed", ptree("r")});
             append(root, "literal");
         }},
        {"the caller's key text changed after each call, and a key taken from a child",
         [](ptree& root, Append const& append) {
             std::string key = "enum";
             append(root, key).data() = "first";
             key += ".literal";
             append(root, key);
             key = "enum";
             append(root, key);
             append(root, root.front().first).data() = "own key";
             append(root.back().second, root.back().first);
         }},
        {"the same key under different parents and under its own child",
         [](ptree& root, Append const& append) {
             auto& left = append(root, "left");
             auto& right = append(root, "right");
             auto& inLeft = append(left, "group");
             inLeft.data() = "in left";
             append(inLeft, "group").data() = "nested";
             append(right, "group");
             append(append(right, "group"), "group");
         }},
        {"keys with dots are single keys, not paths",
         [](ptree& root, Append const& append) {
             append(root, "a.b").data() = "1";
             append(root, "a");
             append(root, "a.b");
             append(append(root, "a"), "b.c").data() = "2";
             append(root, ".");
             append(root, "a..b");
             append(root, "a.b.");
         }},
        {"the empty key",
         [](ptree& root, Append const& append) {
             append(root, "").data() = "e";
             append(root, "");
         }},
        {"an attributes child filled for one node, then for another",
         [](ptree& root, Append const& append) {
             auto& first = append(root, "first");
             append(append(first, "<xmlattr>"), "name").data() = "x";
             auto& second = append(root, "second");
             append(second, "<xmlattr>");
         }},
        {"more distinct keys than the store holds, each asked again",
         [](ptree& root, Append const& append) {
             appendManyKeys(root, append);
             for (int index = 599; index >= 0; --index) {
                 append(root, "many" + std::to_string(index));
             }
             append(root, "option");
         }},
    };
    // The second round finds the store filled by the first, past its bound.
    for (int round = 1; round <= 2; ++round) {
        for (auto const& [name, calls] : cases) {
            SCOPED_TRACE("round " + std::to_string(round) + ": " + name);
            ptree byLibrary;
            calls(byLibrary, appendEmptyChild);
            ptree byHand;
            calls(byHand, appendByHand);
            EXPECT_EQ(testSupport::treeText(byLibrary), testSupport::treeText(byHand));
        }
    }
}

// Library elements of every kind of member: attributes, optional ones,
// polymorphic children, element and text members.
std::string const writtenBack = R"(<options>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
</options>
)";

// Writing a schema object back again, after its public fields changed, gives
// what writing a freshly read object of the changed description gives.
void expectWritingBackFollowsTheFields() {
    struct Case {
        std::string name;
        std::function<void(io::OptionsDescription&)> change;
        std::string changed;
    };
    std::vector<Case> const cases{
        {"nothing changed", [](io::OptionsDescription&) {}, writtenBack},
        {"the group renamed and an optional attribute cleared, another set",
         [](io::OptionsDescription& description) {
             auto& group = *description.groups[0];
             group.name = "WriteBackRenamed";
             group.helpTitle = boost::none;
             group.category = std::string("main.sub");
         },
         R"(<options>
  <group name="WriteBackRenamed" exportPrefix="wb" category="main.sub">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
</options>
)"},
        {"an option's attributes set and cleared, its message changed",
         [](io::OptionsDescription& description) {
             auto& option = *description.groups[0]->options[0];
             option.category = boost::none;
             option.internal = true;
             option.defaultValue = std::string("");
             option.messageOverloads[0]->value = "a.b";
             auto& quiet = *description.groups[0]->options[1];
             quiet.type = std::string("string");
         },
         R"(<options>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" type="bool" internal="true" default="">
      <messageOverload key="short" value="a.b"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q" type="string"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
</options>
)"},
        {"text members grown, emptied and given dots",
         [](io::OptionsDescription& description) {
             auto& level = *description.groups[0]->enums[0];
             level.comments[0] = "";
             level.comments.push_back("a.b.c");
             level.literals[0]->alternativeStrings.push_back("lo");
             level.literals[0]->comments.push_back("quiet");
         },
         R"(<options>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low">
        <alternativeString>l</alternativeString>
        <alternativeString>lo</alternativeString>
        <comment>quiet</comment>
      </literal>
      <comment></comment>
      <comment>a.b.c</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
</options>
)"},
        {"elements added and removed, a condition's option renamed",
         [](io::OptionsDescription& description) {
             auto& group = *description.groups[0];
             auto const added = testSupport::readDescription(R"(<options>
  <group name="WriteBackDonor" exportPrefix="">
    <option name="-n" hidden="false"><messageOverload key="k" value="v"/></option>
  </group>
</options>)");
             group.options.push_back(added->groups[0]->options[0]);
             group.storages.clear();
             group.options[0]->derivedChildren.clear();
             dynamic_cast<io::IsSet&>(*group.predicates[0]->derivedChildren[0]).name = "-n";
             group.enums[0]->literals.push_back(group.enums[0]->literals[0]);
         },
         R"(<options>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
    </option>
    <option name="-q"/>
    <option name="-n" hidden="false"><messageOverload key="k" value="v"/></option>
    <predicate id="quiet"><isSet name="-n"/></predicate>
  </group>
</options>
)"},
        {"a second group, a copy of the first",
         [](io::OptionsDescription& description) {
             description.groups.push_back(description.groups[0]);
         },
         R"(<options>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
  <group name="WriteBackGroup" exportPrefix="wb" helpTitle="Written back">
    <enum name="WriteBackLevel">
      <literal value="low"><alternativeString>l</alternativeString></literal>
      <comment>levels</comment>
    </enum>
    <option name="-v" category="out" type="bool">
      <messageOverload key="short" value="be verbose"/>
      <requiredBy><isSet name="-q"/></requiredBy>
    </option>
    <option name="-q"/>
    <predicate id="quiet"><isSet name="-q"/></predicate>
    <storage name="flags"/>
  </group>
</options>
)"},
    };
    testSupport::StderrCapture capture;
    for (auto const& [name, change, changed] : cases) {
        SCOPED_TRACE(name);
        auto const description = testSupport::readDescription(writtenBack);
        EXPECT_EQ(testSupport::treeText(description->dump()),
                  testSupport::treeText(testSupport::readDescription(writtenBack)->dump()));
        change(*description);
        std::string const expected =
            testSupport::treeText(testSupport::readDescription(changed)->dump());
        EXPECT_EQ(testSupport::treeText(description->dump()), expected);
        EXPECT_EQ(testSupport::treeText(description->dump()), expected);
    }
    EXPECT_EQ(capture.text(), "");
}

TEST(WritingBack, FollowsTheSchemaObjectsFieldsBetweenWrites) {
    expectWritingBackFollowsTheFields();
}

// Here the store is full before the library writes its first tag, so that
// its tags are made per child.
TEST(WritingBack, FollowsTheSchemaObjectsFieldsPastTheStoresBound) {
    ptree other;
    appendManyKeys(other, appendEmptyChild);
    expectWritingBackFollowsTheFields();
}

} // namespace
