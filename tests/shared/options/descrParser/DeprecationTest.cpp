/*
 * Checks how a deprecation turns into its label, its setDeprecationKind call and the constraints
 * and transformations it expands into. A test fills a Parts, builds the deprecation from it, plugs
 * it into a group with setFeatures so that its option names resolve, and then calls expand or
 * setDeprecationKind; doing either before plugging throws. Products are compared as text: by first
 * line and label where their choice and order matter, by whole statement where the layout does.
 * Captured stderr shows unresolved names, and a probe predicate records the groups it was plugged
 * into.
 */
#include "descrParser/Deprecation.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Replace1.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using testSupport::ProbePredicate;
using Names = std::vector<std::string>;
using Mapping = std::map<std::string, std::string>;
using Options = std::vector<std::shared_ptr<Option const>>;

// What a deprecation is made of, everything empty by default.
struct Parts {
    // The level decides which kinds of product come out: 1, 2 and 3 have products of their own,
    // while 0, 4 and 65535 yield none and raise no error.
    unsigned short level = 1;
    // Both names exist in the fixture's group, so a case that leaves them alone resolves without a
    // message on stderr.
    Names options{"old", "older"};
    // Null stands for no condition; statements that take a condition then write
    // boost::optional<Predicate>() in its place.
    std::shared_ptr<Predicate> predicate;
    // None and an empty string differ: none means there are no substitutes, while "" means one
    // substitute with an empty name.
    boost::optional<std::string> substitute;
    // The map sorts by old value, so labels and products follow key order and not the order in
    // which a test writes the entries.
    Mapping mapping;
    // Only the first default reaches a product: {"r", "s"} yields a single IgnoreDefault1 or
    // RemovalForDefault2, for r.
    Names defaults;
    Names abandoned;
};

// The result is not plugged yet: its label can be read at once, but its options are null pointers
// and expand throws until setFeatures has run.
std::shared_ptr<Deprecation> makeDeprecation(Parts const& parts) {
    return std::make_shared<Deprecation>(parts.level, parts.options, parts.predicate,
                                         parts.substitute, parts.mapping, parts.defaults,
                                         parts.abandoned);
}

// Together with the overload for transformations this lets summaries treat both kinds of product
// alike, although their generateAdd signatures differ.
std::string statementOf(Constraint const& constraint) {
    std::ostringstream out;
    constraint.generateAdd(out);
    return out.str();
}

std::string statementOf(Transformation const& transformation) {
    std::ostringstream out;
    transformation.generateAdd(out, "");
    return out.str();
}

// A product as its statement's first line and its label: together they tell
// the class and what it was given.
template <class Product> std::vector<std::string> summaries(std::vector<Product> const& products) {
    std::vector<std::string> texts;
    for (auto const& product : products) {
        auto const statement = statementOf(*product);
        // A statement starting "{" and a line break, with label X, becomes "{ | X". Without a line
        // break find returns npos and substr keeps the whole text. The products' order is kept, so
        // comparing the result also checks that order.
        texts.push_back(statement.substr(0, statement.find('\n')) + " | " + product->label);
    }
    return texts;
}

// A group holding the options old, older, new and newer, plugged.
class DeprecationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GroupParts parts;
        parts.options = {makeOption("old"), makeOption("older"), makeOption("new"),
                         makeOption("newer")};
        // The running test's name becomes the group's name. Error messages and stderr texts quote
        // it, which is why expectations take it from group->name.
        group = makeGroup(::testing::UnitTest::GetInstance()->current_test_info()->name(), parts);
        // The group holds only options here; a deprecation made later is not among its features
        // and is plugged separately through plugged.
        group->plugFeatures<Feature>();
    }

    // setFeatures gets a raw pointer, which the products carry on as their group. The fixture's
    // shared pointer therefore has to keep the group alive for as long as a deprecation or its
    // products are in use.
    std::shared_ptr<Deprecation> plugged(Parts const& parts) {
        auto deprecation = makeDeprecation(parts);
        deprecation->setFeatures(group.get());
        return deprecation;
    }

    std::vector<std::string> constraintTexts(Parts const& parts) {
        std::vector<std::string> texts;
        // The null pointer carries no data: its static type picks the expand overload that returns
        // constraints, just as a Transformation pointer picks the other one.
        for (auto const& product : plugged(parts)->expand(static_cast<Constraint*>(nullptr))) {
            texts.push_back(statementOf(*product));
        }
        return texts;
    }

    // Expectations index its options by position: old is 0, older 1, new 2 and newer 3.
    std::shared_ptr<Group> group;
};

TEST(Deprecation, LabelListsTheOptionsSubstituteMappingDefaultsAndAbandonedValues) {
    Parts parts;
    parts.options = {"a", "b"};
    parts.substitute = "c";
    parts.mapping = {{"x", "y"}};
    parts.defaults = {"d"};
    parts.abandoned = {"e", "f"};
    // "\\n" is a backslash followed by the letter n, two characters that stay in the label, and
    // not a line break. The sections come in a fixed order: options, substitute, mapping,
    // defaults, abandoned values.
    EXPECT_EQ(makeDeprecation(parts)->label,
              "Deprecation:\\na, b\\n-> c\\n(x, y)\\ndefault:d\\nabandoned:e, f");

    // A part that is not given leaves no empty section behind, so options and mapping alone make
    // two sections. The entries are written p first but shown as (m, n), (p, q), in key order.
    Parts bare;
    bare.options = {"a"};
    bare.mapping = {{"p", "q"}, {"m", "n"}};
    auto const deprecation = makeDeprecation(bare);
    EXPECT_EQ(deprecation->label, "Deprecation:\\na\\n(m, n), (p, q)");
    EXPECT_EQ(deprecation->graphLabel(), deprecation->label);
    EXPECT_TRUE(deprecation->graphStyle().empty());
    EXPECT_EQ(deprecation->className(), "Deprecation");
    // Comparing addresses demands that className returns a reference to one string shared by both
    // deprecations, not a copy held by each.
    EXPECT_EQ(&deprecation->className(), &makeDeprecation(parts)->className());
}

TEST(Deprecation, SubstituteTextIsSplitAtEveryCommaAndShownUnchanged) {
    struct Case {
        boost::optional<std::string> text;
        boost::optional<Names> names;
        std::string label;
    };
    // Splitting keeps empty pieces: "c,,d" gives c, an empty name and d. The label shows the text
    // as it was given, so the empty string still leaves an arrow with nothing after it.
    std::vector<Case> const cases{
        {boost::none, boost::none, "Deprecation:\\na"},
        {std::string("c,,d"), Names{"c", "", "d"}, "Deprecation:\\na\\n-> c,,d"},
        {std::string(""), Names{""}, "Deprecation:\\na\\n-> "},
    };
    for (auto const& [text, names, label] : cases) {
        Parts parts;
        parts.options = {"a"};
        parts.substitute = text;
        auto const deprecation = makeDeprecation(parts);
        // value_or turns none into an empty list, so the next comparison alone could not tell "no
        // substitutes" from "an empty list of substitutes".
        EXPECT_EQ(deprecation->substituteNames.has_value(), names.has_value());
        EXPECT_EQ(deprecation->substituteNames.value_or(Names{}), names.value_or(Names{}));
        EXPECT_EQ(deprecation->label, label);
        // Options(1) is a vector with one null pointer: the slot for the single option exists
        // before plugging, but nothing is resolved in it.
        EXPECT_EQ(deprecation->options, Options(1));
        EXPECT_EQ(deprecation->substitutes.has_value(), names.has_value());
        if (names) {
            // There is one null slot per name, empty names included, so "c,,d" has three and ""
            // has one.
            EXPECT_EQ(*deprecation->substitutes, Options(names->size()));
        }
    }
}

TEST_F(DeprecationFixture, PlugsItsConditionAndResolvesNamesInTheOwnGroupOnly) {
    GroupParts seenParts;
    seenParts.options = {makeOption("elsewhere")};
    auto const seen = makeGroup("DeprecationSeen", seenParts);
    // The list takes raw pointers, so the local variable seen has to keep that group alive. The
    // group can see "elsewhere" this way, yet the deprecation's lookup, with recurse = 0, does not
    // follow it.
    group->visibleGroups = {seen.get()};
    auto const condition = std::make_shared<ProbePredicate>();
    Parts parts;
    parts.options = {"old", "elsewhere"};
    parts.predicate = condition;
    // Both lists now hold a name that resolves followed by one that does not: old and elsewhere,
    // then new and gone.
    parts.substitute = "new,gone";
    auto const deprecation = makeDeprecation(parts);

    // Capturing has to begin before setFeatures, because plugging is what writes the first
    // messages.
    testSupport::StderrCapture capture;
    deprecation->setFeatures(group.get());
    std::string const prefix = "Feature '";
    std::string const from = "' not found from '" + group->name + "' (recurse = 0).\n";
    // take hands over the text gathered so far and starts afresh, so the same two messages can be
    // expected once more after each expand below.
    EXPECT_EQ(capture.take(), prefix + "elsewhere" + from + prefix + "gone" + from);
    EXPECT_EQ(deprecation->group, group.get());
    // A single entry shows that plugging the deprecation plugs its condition exactly once.
    EXPECT_EQ(condition->pluggedInto, std::vector<Group const*>{group.get()});

    std::vector<std::shared_ptr<Feature const>> dependencies;
    deprecation->graphDependencies(dependencies);
    // Options come before substitutes, and an unresolved name keeps its place as a null pointer:
    // old, null, new, null. Code that walks these dependencies must expect nulls.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{
                                group->options[0], nullptr, group->options[2], nullptr}));

    // Every product resolves the names it carries again, and reports them
    // again; a statement that needs one names it.
    auto const constraints = deprecation->expand(static_cast<Constraint*>(nullptr));
    // Expanding does not throw for missing names; the failure is put off until a statement is
    // written.
    EXPECT_EQ(capture.take(), prefix + "elsewhere" + from + prefix + "gone" + from);
    auto const transformations = deprecation->expand(static_cast<Transformation*>(nullptr));
    EXPECT_EQ(capture.take(), prefix + "elsewhere" + from + prefix + "gone" + from);
    // Level 1 with substitutes and an empty mapping makes one constraint and one transformation.
    // The fatal assertions protect the indexing in the lambdas below.
    ASSERT_EQ(constraints.size(), 1u);
    ASSERT_EQ(transformations.size(), 1u);
    // Wrapping the calls in functions delays them until the try block. In all three the missing
    // option elsewhere is met before the missing substitute gone, so the message names elsewhere.
    for (auto const& failing : std::vector<std::function<void()>>{
             [&] { statementOf(*constraints[0]); },
             [&] { statementOf(*transformations[0]); },
             [&] { deprecation->setDeprecationKind(std::cout, ""); },
         }) {
        try {
            failing();
            // ADD_FAILURE records the failure without leaving the loop, so the remaining calls are
            // still tried.
            ADD_FAILURE() << "no exception";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_EQ(error.what(),
                      "Option 'elsewhere' was not found from group '" + group->name + "'.");
        }
    }
    // The failing calls report through the exception alone and add nothing to stderr after the
    // last take.
    EXPECT_EQ(capture.text(), "");
}

TEST_F(DeprecationFixture, SetDeprecationKindNamesTheSubstitutesOrTheOldKind) {
    Parts parts;
    parts.options = {"old", "older"};
    std::ostringstream old;
    // The prefix goes between the ampersand and the option's member name, turning &old_ into
    // &p.old_.
    plugged(parts)->setDeprecationKind(old, "p.");
    EXPECT_EQ(old.str(), "      setDeprecationKind (OptionFactoryTuple_t ({&p.old_, &p.older_}),\n"
                         "                          DeprecationKind::OLD);\n");

    // A substitute changes only the second argument: the tuple of new options takes the place of
    // DeprecationKind::OLD. Changing parts does not touch the earlier deprecation, so a second one
    // is built from it.
    parts.substitute = "new";
    std::ostringstream replaced;
    plugged(parts)->setDeprecationKind(replaced, "");
    EXPECT_EQ(replaced.str(), "      setDeprecationKind (OptionFactoryTuple_t ({&old_, &older_}),\n"
                              "                          OptionFactoryTuple_t ({&new_}));\n");
}

// Given substitutes take precedence over part of the data: at levels 1 and 2 defaults and
// abandoned values next to them yield no product, and at level 3 abandoned values are left out.
TEST_F(DeprecationFixture, ExpandsByLevelSubstitutesAndDataIntoItsProductsInOrder) {
    // Written with p first on purpose: expectations list m first. At level 1 each entry becomes a
    // Replace1 of its own, so two entries give two transformations.
    Mapping const twoEntries{{"p", "q"}, {"m", "n"}};
    std::string const toConstraint = "add_constraint (deprecation::make_";
    std::string const toTransformation = "add_transformation";
    // This ends the label of a level 1 transformation. Before it, Replace1-old-older-m-n-m-p-n-q
    // reads as the target options, the entry m to n, the old values m and p, then the new values n
    // and q. Without substitutes the old options are themselves the target.
    std::string const replaceOld = "-DeprecationTransformation-old-older";
    // The constraint with substitutes at level 1 and Forbid2 at level 2 have labels of the same
    // form, so only the first line tells them apart: "{" for the one, a make_Forbid2 call for the
    // other.
    std::string const exclude = "{ | SubstituteDeprecationConstraint-";
    struct Case {
        std::string name;
        Parts parts;
        std::vector<std::string> constraints;
        std::vector<std::string> transformations;
    };
    // Options keep their default old and older and the predicate stays null, so the expected
    // labels end in those names and contain no condition.
    auto const parts = [](unsigned short level, boost::optional<std::string> substitute,
                          Mapping mapping, Names defaults, Names abandoned) {
        Parts made;
        made.level = level;
        made.substitute = std::move(substitute);
        made.mapping = std::move(mapping);
        made.defaults = std::move(defaults);
        made.abandoned = std::move(abandoned);
        return made;
    };
    // At level 2 without substitutes Forbid2 appears only if the mapping has entries, and precedes
    // ErrorAbandoned2 and RemovalForDefault2; with substitutes it appears even for an empty
    // mapping. Level 3 merges old values and abandoned values into one ascending set: m and p with
    // p and e give e, m, p, while the default s stays out. An empty mapping with substitutes at
    // level 1 still makes one Replace1, without an entry.
    std::vector<Case> const cases{
        {"level 1, nothing given", parts(1, boost::none, {}, {}, {}), {}, {}},
        {"level 1, mapping, defaults and abandoned values",
         parts(1, boost::none, twoEntries, {"r", "s"}, {"e", "f"}),
         {toConstraint + "WarnAbandoned1 | WarnAbandoned1-e-f-old-older"},
         {toTransformation + " | Replace1-old-older-m-n-m-p-n-q" + replaceOld,
          toTransformation + " | Replace1-old-older-p-q-m-p-n-q" + replaceOld,
          toTransformation + " (deprecation::make_IgnoreDefault1 | IgnoreDefault1-r" + replaceOld}},
        {"level 1, substitutes, empty mapping",
         parts(1, std::string("new,newer"), {}, {"r"}, {"e"}),
         {exclude + "-new-newer-old-older"},
         {toTransformation + " | Replace1-new-newer" + replaceOld}},
        {"level 1, substitutes, mapping",
         parts(1, std::string("new,newer"), twoEntries, {}, {}),
         {exclude + "-new-newer-old-older"},
         {toTransformation + " | Replace1-new-newer-m-n-m-p-n-q" + replaceOld,
          toTransformation + " | Replace1-new-newer-p-q-m-p-n-q" + replaceOld}},
        {"level 2, empty mapping, defaults and abandoned values",
         parts(2, boost::none, {}, {"r", "s"}, {"e", "f"}),
         {toConstraint + "ErrorAbandoned2 | ErrorAbandoned2-e-f-old-older",
          toConstraint + "RemovalForDefault2 | RemovalForDefault2-r-old-older"},
         {}},
        {"level 2, mapping, defaults and abandoned values",
         parts(2, boost::none, twoEntries, {"r"}, {"e"}),
         {toConstraint + "Forbid2 | SubstituteDeprecationConstraint--old-older-old-older",
          toConstraint + "ErrorAbandoned2 | ErrorAbandoned2-e-old-older",
          toConstraint + "RemovalForDefault2 | RemovalForDefault2-r-old-older"},
         {}},
        {"level 2, substitutes, empty mapping",
         parts(2, std::string("new"), {}, {"r"}, {"e"}),
         {toConstraint + "Forbid2 | SubstituteDeprecationConstraint--new-old-older"},
         {}},
        {"level 3, every value once and ascending",
         parts(3, boost::none, twoEntries, {"p", "s"}, {"p", "e"}),
         {toConstraint + "Forbid3 (boost::optional<Predicate>(), OptionFactoryTuple_t ({&old_, "
                         "&older_}), {e, m, p}));"
                         " | Forbid3-e-m-p-old-older"},
         {}},
        {"level 3, substitutes: old values only",
         parts(3, std::string("new"), twoEntries, {"r"}, {"e"}),
         {toConstraint + "Forbid3 (boost::optional<Predicate>(), OptionFactoryTuple_t ({&old_, "
                         "&older_}), {m, p}));"
                         " | Forbid3-m-p-old-older"},
         {}},
        {"level 0", parts(0, boost::none, twoEntries, {"r"}, {"e"}), {}, {}},
        {"level 4", parts(4, std::string("new"), twoEntries, {"r"}, {"e"}), {}, {}},
        {"level 65535", parts(65535, boost::none, twoEntries, {"r"}, {"e"}), {}, {}},
    };
    // One capture spans the whole table, so a message from any row fails the check after the loop,
    // outside the row's trace.
    testSupport::StderrCapture capture;
    for (auto const& [name, given, constraints, transformations] : cases) {
        SCOPED_TRACE(name);
        auto const deprecation = plugged(given);
        // Both expansions run on the same deprecation: making the constraints must not use up what
        // the transformations need.
        auto const madeConstraints = deprecation->expand(static_cast<Constraint*>(nullptr));
        auto const madeTransformations = deprecation->expand(static_cast<Transformation*>(nullptr));
        EXPECT_EQ(summaries(madeConstraints), constraints);
        EXPECT_EQ(summaries(madeTransformations), transformations);
        // Products arrive already plugged into the deprecation's group, so a caller can write
        // their statements without a setFeatures call of its own.
        for (auto const& product : madeConstraints) {
            EXPECT_EQ(product->group, group.get());
        }
        for (auto const& product : madeTransformations) {
            EXPECT_EQ(product->group, group.get());
        }
    }
    EXPECT_EQ(capture.text(), "");
}

TEST_F(DeprecationFixture, ProductsShareTheConditionAndShowItInTheirLabels) {
    auto const condition = std::make_shared<ProbePredicate>("cond");
    Parts parts;
    parts.predicate = condition;
    parts.substitute = "new";
    parts.mapping = {{"x", "y"}};
    auto const deprecation = plugged(parts);

    auto const constraints = deprecation->expand(static_cast<Constraint*>(nullptr));
    auto const transformations = deprecation->expand(static_cast<Transformation*>(nullptr));
    ASSERT_EQ(constraints.size(), 1u);
    ASSERT_EQ(transformations.size(), 1u);
    // The condition's label follows the class name directly. The double dash before new is not a
    // gap left by it: it is also there when no condition is given.
    EXPECT_EQ(constraints[0]->label, "SubstituteDeprecationConstraint-cond--new-old-older");
    EXPECT_EQ(transformations[0]->label,
              "Replace1-cond-new-x-y-x-y-DeprecationTransformation-old-older");
    // A reference cast throws std::bad_cast for another class, so this also checks the class.
    // Comparing pointers shows that the product holds the very same condition and not a copy.
    EXPECT_EQ(dynamic_cast<Replace1 const&>(*transformations[0]).predicate, condition);
    // The deprecation plugged the condition; of the products only Replace1
    // plugs it again.
    EXPECT_EQ(condition->pluggedInto, std::vector<Group const*>(2, group.get()));

    parts.level = 3;
    // Level 3 keeps only the old value x in the label: neither the new value y nor the substitute
    // new appears. It also makes no use of the double dash seen at level 1.
    auto const forbid = plugged(parts)->expand(static_cast<Constraint*>(nullptr));
    EXPECT_EQ(forbid.at(0)->label, "Forbid3-cond-x-old-older");
}

TEST_F(DeprecationFixture, ConstraintsWriteTheirWholeStatements) {
    auto const condition = std::make_shared<ProbePredicate>();
    // Forbid2 without substitutes writes this tuple twice, because the old options then also stand
    // where the substitutes would.
    std::string const tuple = "OptionFactoryTuple_t ({&old_, &older_})";
    struct Case {
        std::string name;
        Parts parts;
        std::vector<std::string> statements;
    };
    auto const parts = [&](unsigned short level, bool conditioned,
                           boost::optional<std::string> substitute, Mapping mapping, Names defaults,
                           Names abandoned) {
        Parts made;
        made.level = level;
        // A given condition is written as "probe". WarnAbandoned1 is given one too, yet its
        // expected statement does not mention it.
        made.predicate = conditioned ? condition : nullptr;
        made.substitute = std::move(substitute);
        made.mapping = std::move(mapping);
        made.defaults = std::move(defaults);
        made.abandoned = std::move(abandoned);
        return made;
    };
    // In Forbid2 mapping values are split at commas: ",n" becomes "" and "n". A default is not
    // split, so "x,y" stays one string, and the second default s is dropped. Forbid3 writes its
    // values without quotes, in ascending order: key 2 and abandoned 1 give {1, 2}. The exclusion
    // writes a repeated new value once: x to y and u to y give {"u", "x"} and {"y"}.
    std::vector<Case> const cases{
        {"WarnAbandoned1",
         parts(1, true, boost::none, {}, {}, {"e", "f"}),
         {"add_constraint (deprecation::make_WarnAbandoned1\n"
          "                      (" +
          tuple +
          ",\n"
          "                       {{\"e\"}, {\"f\"}}));\n"}},
        {"ErrorAbandoned2 and RemovalForDefault2",
         parts(2, false, boost::none, {}, {"x,y", "s"}, {"a"}),
         {"add_constraint (deprecation::make_ErrorAbandoned2\n(" + tuple + ", {{\"a\"}}));\n",
          "add_constraint (deprecation::make_RemovalForDefault2\n"
          "                      (" +
              tuple + ", {\"x,y\"}));\n"}},
        {"Forbid2 in the substitutes' place, values split",
         parts(2, true, boost::none, {{"x,y", "z"}, {"m", ",n"}}, {}, {}),
         {"add_constraint (deprecation::make_Forbid2\n"
          "                      (probe,\n"
          "                       " +
          tuple + ",\n                       " + tuple +
          ",\n"
          "                       {{{\"m\"},\n"
          "         {\"\", \"n\"}}\n"
          "        , {{\"x\", \"y\"},\n"
          "         {\"z\"}}}));\n"}},
        {"Forbid2 with substitutes and an empty mapping",
         parts(2, false, std::string("new"), {}, {}, {}),
         {"add_constraint (deprecation::make_Forbid2\n"
          "                      (boost::optional<Predicate>(),\n"
          "                       " +
          tuple +
          ",\n"
          "                       OptionFactoryTuple_t ({&new_}),\n"
          "                       {}));\n"}},
        {"Forbid3, values bare",
         parts(3, true, boost::none, {{"2", "two"}}, {}, {"1"}),
         {"add_constraint (deprecation::make_Forbid3 (probe, " + tuple + ", {1, 2}));\n"}},
        {"Forbid3 without values",
         parts(3, false, boost::none, {}, {}, {}),
         {"add_constraint (deprecation::make_Forbid3 (boost::optional<Predicate>(), " + tuple +
          ", {}));\n"}},
        {"Exclude",
         parts(1, true, std::string("new,newer"), {{"x", "y"}, {"u", "y"}}, {}, {}),
         {"{\n"
          "        auto exclude = optionDeprecationExclude\n"
          "          (probe,\n"
          "           " +
          tuple +
          ", {\"u\", \"x\"},\n"
          "           OptionFactoryTuple_t ({&new_, &newer_}), {\"y\"});\n"
          "        if (exclude)\n"
          "          add_constraint (exclude);\n"
          "      }\n"}},
        {"Exclude without condition or values",
         parts(1, false, std::string("new"), {}, {}, {}),
         {"{\n"
          "        auto exclude = optionDeprecationExclude\n"
          "          (boost::optional<Predicate>(),\n"
          "           " +
          tuple +
          ", {},\n"
          "           OptionFactoryTuple_t ({&new_}), {});\n"
          "        if (exclude)\n"
          "          add_constraint (exclude);\n"
          "      }\n"}},
    };
    for (auto const& [name, given, statements] : cases) {
        SCOPED_TRACE(name);
        // Comparing the whole list means that a surplus or missing constraint fails as well as a
        // changed character or line break.
        EXPECT_EQ(constraintTexts(given), statements);
    }
}

TEST_F(DeprecationFixture, ConstraintsShowNoGraphDataAndListTheirHeaders) {
    auto const condition = std::make_shared<ProbePredicate>();
    // The probe gets a dependency of its own so that the empty lists expected below mean
    // something: a constraint that passed on its condition's dependencies would be noticed.
    condition->dependency = group->options[0];
    std::vector<std::string> const own{
        "\"veltran/shared/options/core/Deprecation.hpp\"",
        "\"veltran/shared/options/core/OptionFactoryTuple.hpp\"",
    };
    auto withCondition = own;
    // The condition's header comes after the constraint's own two headers, and the comparison
    // depends on that order.
    withCondition.push_back(testSupport::predicateHeader("Probe"));
    struct Case {
        std::string name;
        unsigned short level;
        boost::optional<std::string> substitute;
        std::vector<std::vector<std::string>> headers;
    };
    std::vector<Case> const cases{
        // WarnAbandoned1, then Forbid2, ErrorAbandoned2 and RemovalForDefault2,
        // then Forbid3 and Exclude: only those that write the condition list
        // its headers.
        {"level 1", 1, boost::none, {own}},
        {"level 2", 2, boost::none, {withCondition, own, own}},
        {"level 3", 3, boost::none, {withCondition}},
        {"level 1, substitutes", 1, std::string("new"), {withCondition}},
    };
    for (auto const& [name, level, substitute, headers] : cases) {
        SCOPED_TRACE(name);
        Parts parts;
        parts.level = level;
        parts.predicate = condition;
        parts.substitute = substitute;
        // The rows share the same data, so level and substitutes alone decide which constraints
        // come out. In the row with substitutes d and e add no constraint, which is why it expects
        // a single list.
        parts.mapping = {{"x", "y"}};
        parts.defaults = {"d"};
        parts.abandoned = {"e"};
        auto const constraints = plugged(parts)->expand(static_cast<Constraint*>(nullptr));
        std::vector<std::vector<std::string>> listed;
        for (auto const& constraint : constraints) {
            EXPECT_EQ(constraint->graphLabel(), "");
            EXPECT_TRUE(constraint->graphStyle().empty());
            std::vector<std::shared_ptr<Feature const>> dependencies;
            constraint->graphDependencies(dependencies);
            EXPECT_TRUE(dependencies.empty());
            auto const cpp = testSupport::expandAll(
                constraint->dependencyRules(GenerationConfig{generation::Cpp}));
            // The header list does not depend on the language asked for: the Sml configuration has
            // to give the same texts as the Cpp one.
            EXPECT_EQ(testSupport::expandAll(
                          constraint->dependencyRules(GenerationConfig{generation::Sml})),
                      cpp);
            listed.push_back(cpp);
        }
        EXPECT_EQ(listed, headers);
    }
}

TEST(Deprecation, ExpandingBeforeItIsPluggedIsRefused) {
    Parts parts;
    parts.options = {"a", "b"};
    auto const deprecation = makeDeprecation(parts);
    // Both overloads have to refuse; without the check, products would be made without a group to
    // resolve their names in.
    for (auto const& expanding : std::vector<std::function<void()>>{
             [&] { deprecation->expand(static_cast<Constraint*>(nullptr)); },
             [&] { deprecation->expand(static_cast<Transformation*>(nullptr)); },
         }) {
        try {
            expanding();
            ADD_FAILURE() << "no exception";
        } catch (UnresolvedReferenceError const& error) {
            // The names are joined by a bare comma here, unlike the "a, b" of the label.
            EXPECT_STREQ(error.what(),
                         "Deprecation of 'a,b' cannot be expanded: it was never plugged into a "
                         "group.");
        }
    }
    try {
        deprecation->setDeprecationKind(std::cout, "");
        // FAIL returns from the test at once, which is enough here because no further check
        // follows.
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        // Unlike expand, this call complains about a single option, the first one whose member
        // name it needs.
        EXPECT_STREQ(error.what(),
                     "Option 'a' is not resolved: it was never plugged into a group.");
    }
}

TEST(Deprecation, GroupExpansionAppendsEachDeprecationsProductsAndDropsTheDeprecations) {
    GroupParts parts;
    parts.options = {makeOption("old"), makeOption("new")};
    Parts first;
    first.options = {"old"};
    first.substitute = "new";
    // Level 2 with nothing but an abandoned value makes a single ErrorAbandoned2: no mapping, so
    // no Forbid2, and no transformation.
    Parts second;
    second.options = {"old"};
    second.level = 2;
    second.abandoned = {"e"};
    parts.deprecations = {makeDeprecation(first), makeDeprecation(second)};
    auto const group = makeGroup("ExpandingGroup", parts);
    // Plugging has to come first, because expandFeatures expands the deprecations and an unplugged
    // one throws.
    group->plugFeatures<Feature>();
    group->expandFeatures();

    EXPECT_TRUE(group->deprecations.empty());
    std::vector<std::string> labels;
    for (auto const& feature : group->features) {
        labels.push_back(feature->label);
    }
    // The constraints of both deprecations come first, in the order of the deprecations, then the
    // options, and last the one transformation, which stems from the first deprecation.
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "SubstituteDeprecationConstraint--new-old",
                          "ErrorAbandoned2-e-old",
                          Option::graphId("old"),
                          Option::graphId("new"),
                          "Replace1-new-DeprecationTransformation-old",
                      }));
}

} // namespace
} // namespace veltran::options_codegen
