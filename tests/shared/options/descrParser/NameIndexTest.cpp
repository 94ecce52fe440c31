// Lookups by name keep an index for the span of a set-up step. A generator
// may change the model through its public fields between any two calls, and
// every later answer must be the one a scan of the fields gives then.

#include "descrParser/NameIndex.hpp"

#include "descrParser/Group.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/Requires.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

std::shared_ptr<PredicateDefinition> makeDefinition(std::string const& name) {
    return std::make_shared<PredicateDefinition>(
        name, std::make_shared<testSupport::ProbePredicate>(), std::map<bool, std::string>{});
}

// The lookups' own definition, computed from the fields as they stand.
template <class T> auto const& ownList(Group const& group);
template <> auto const& ownList<Option>(Group const& group) {
    return group.options;
}
template <> auto const& ownList<PredicateDefinition>(Group const& group) {
    return group.predicates;
}

template <class T>
std::shared_ptr<T const> scanned(Group const& group, std::string const& name, bool recurse,
                                 std::set<Group const*>& met) {
    met.insert(&group);
    for (auto const& entry : ownList<T>(group)) {
        if (entry && entry->name == name) {
            return entry;
        }
    }
    if (recurse) {
        for (Group const* const visible : group.visibleGroups) {
            if (met.count(visible) == 0) {
                if (auto found = scanned<T>(*visible, name, true, met)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T const> scanned(Group const& group, std::string const& name, bool recurse) {
    std::set<Group const*> met;
    return scanned<T>(group, name, recurse, met);
}

// Every answer a lookup gives for one name.
struct Answers {
    std::shared_ptr<Option const> ownOption, seenOption;
    std::shared_ptr<PredicateDefinition const> ownDefinition, seenDefinition;

    bool operator==(Answers const& other) const {
        return ownOption == other.ownOption && seenOption == other.seenOption &&
               ownDefinition == other.ownDefinition && seenDefinition == other.seenDefinition;
    }
};

std::ostream& operator<<(std::ostream& out, Answers const& answers) {
    auto const nameOf = [](auto const& entry) {
        return entry ? entry->name + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(
                                               entry.get()))
                     : std::string("none");
    };
    return out << "{own option " << nameOf(answers.ownOption) << ", seen option "
               << nameOf(answers.seenOption) << ", own definition "
               << nameOf(answers.ownDefinition) << ", seen definition "
               << nameOf(answers.seenDefinition) << "}";
}

Answers expected(Group const& group, std::string const& name) {
    return {scanned<Option>(group, name, false), scanned<Option>(group, name, true),
            scanned<PredicateDefinition>(group, name, false),
            scanned<PredicateDefinition>(group, name, true)};
}

Answers asked(Group const& group, std::string const& name) {
    return {group.getFeature_impl<Option>(name), group.getFeature_recurse<Option>(name, true),
            group.getFeature_impl<PredicateDefinition>(name),
            group.getFeature_recurse<PredicateDefinition>(name, true)};
}

// A feature of the searching group that asks every name twice when it is
// plugged, so that the answers come from within a set-up step, where the
// index and the answers of earlier searches are used.
class AskingConstraint : public Constraint {
public:
    explicit AskingConstraint(std::vector<std::string> names)
        : Constraint("asking"), names(std::move(names)) {}
    std::vector<CppHeader> dependencyRules(GenerationConfig const&) const override { return {}; }
    std::ostream& generateAdd(std::ostream& out) const override { return out; }
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const override {}

    void setFeatures(Group const* group) override {
        Constraint::setFeatures(group);
        answers.clear();
        for (int round = 0; round < 2; ++round) {
            for (auto const& name : names) {
                answers.push_back(asked(*group, name));
            }
        }
    }

    std::vector<std::string> names;
    std::vector<Answers> answers;
};

// The names a change gives come first: asking an old name first could let a
// lookup notice the change by the entry that lost it.
std::vector<std::string> const askedNames{
    "gamma", "delta", "other", "r",     "moved", "new-far", "y",      "x",    "only-b",
    "alpha", "beta",  "p",     "q",     "def",   "shared",  "only-far", "nowhere", "",
};

// own sees A, then B; A sees far. own asks through an AskingConstraint.
struct Model {
    explicit Model(std::string const& prefix) {
        GroupParts farParts;
        farParts.options = {makeOption("shared"), makeOption("only-far")};
        farParts.predicates = {makeDefinition("def")};
        far = makeGroup(prefix + "Far", farParts);
        nearA = makeGroup(prefix + "NearA");
        nearA->visibleGroups = {far.get()};
        GroupParts bParts;
        bParts.options = {makeOption("shared"), makeOption("only-b")};
        bParts.predicates = {makeDefinition("def")};
        nearB = makeGroup(prefix + "NearB", bParts);
        GroupParts ownParts;
        ownParts.options = {makeOption("alpha"), makeOption("x"), makeOption("y"),
                            makeOption("beta")};
        ownParts.predicates = {makeDefinition("p"), makeDefinition("q")};
        ownParts.constraints = {asking};
        own = makeGroup(prefix + "Own", ownParts);
        own->visibleGroups = {nearA.get(), nearB.get()};
        GroupParts extraParts;
        extraParts.options = {makeOption("shared"), makeOption("gamma")};
        extra = makeGroup(prefix + "Extra", extraParts);
    }

    std::shared_ptr<AskingConstraint> asking = std::make_shared<AskingConstraint>(askedNames);
    std::shared_ptr<Group> far, nearA, nearB, own;
    // Seen by no group until a change makes it visible.
    std::shared_ptr<Group> extra;
};

struct Change {
    std::string name;
    std::function<void(Model&)> apply;
};

std::ostream& operator<<(std::ostream& out, Change const& change) {
    return out << change.name;
}

std::vector<Change> const changes{
    {"OptionRenamedInPlace", [](Model& m) { m.own->options[0]->name = "gamma"; }},
    {"ListAssignedAnewWithTheSameLength",
     [](Model& m) {
         m.own->options = {makeOption("gamma"), makeOption("delta"), makeOption("x"),
                           makeOption("y")};
     }},
    {"OneOptionErasedAndAnotherPushed",
     [](Model& m) {
         m.own->options.erase(m.own->options.begin() + 1);
         m.own->options.push_back(makeOption("gamma"));
     }},
    {"EntryReplacedInPlace", [](Model& m) { m.own->options[1] = makeOption("other"); }},
    {"EntryReplacedByOneOfTheSameName", [](Model& m) { m.own->options[1] = makeOption("x"); }},
    {"EntryEmptied", [](Model& m) { m.own->options[1] = nullptr; }},
    {"ListEmptied", [](Model& m) { m.own->options.clear(); }},
    {"OptionRenamedToTheNameOfALaterOne", [](Model& m) { m.own->options[1]->name = "y"; }},
    {"OptionRenamedAway", [](Model& m) { m.own->options[2]->name = "moved"; }},
    {"NamesOfTwoOptionsSwapped",
     [](Model& m) {
         m.own->options[1]->name = "y";
         m.own->options[2]->name = "x";
     }},
    {"DefinitionReplacedInPlace", [](Model& m) { m.own->predicates[1] = makeDefinition("r"); }},
    {"DefinitionReplacedByOneOfAnEarlierName",
     [](Model& m) { m.own->predicates[1] = makeDefinition("p"); }},
    {"DefinitionsAssignedAnew",
     [](Model& m) { m.own->predicates = {makeDefinition("def"), makeDefinition("p")}; }},
    {"VisibleGroupsOptionRenamed", [](Model& m) { m.far->options[1]->name = "new-far"; }},
    {"VisibleGroupsOptionRenamedToAnEarlierFoundName",
     [](Model& m) { m.far->options[0]->name = "only-b"; }},
    {"VisibleGroupsDefinitionReplaced", [](Model& m) { m.far->predicates[0] = makeDefinition("r"); }},
    {"VisibleGroupsOptionAdded",
     [](Model& m) { m.nearA->options.push_back(makeOption("shared")); }},
    {"VisibleGroupsReordered",
     [](Model& m) { m.own->visibleGroups = {m.nearB.get(), m.nearA.get()}; }},
    {"VisibleGroupAddedAhead",
     [](Model& m) { m.own->visibleGroups.insert(m.own->visibleGroups.begin(), m.extra.get()); }},
    {"VisibleGroupAddedBehindAGroupAlreadySearched",
     [](Model& m) { m.far->visibleGroups.push_back(m.extra.get()); }},
    {"EdgesMakeADiamond",
     [](Model& m) {
         m.nearA->visibleGroups.push_back(m.nearB.get());
         m.nearB->visibleGroups = {m.far.get()};
         m.far->options[0]->name = "only-b";
     }},
    {"VisibleGroupsSeeEachOther",
     [](Model& m) {
         m.far->visibleGroups = {m.own.get(), m.nearB.get()};
         m.nearB->options[1]->name = "new-far";
     }},
};

class LookupAfterChange : public ::testing::TestWithParam<Change> {
protected:
    LookupAfterChange() : model(GetParam().name) {}

    // Asks every name, first on its own, then within a set-up step, and
    // compares each answer with the scan.
    void expectAnswersOfTheFields() {
        for (auto const& name : askedNames) {
            SCOPED_TRACE("asked alone: '" + name + "'");
            EXPECT_EQ(asked(*model.own, name), expected(*model.own, name));
        }
        model.own->plugFeatures<Feature>();
        ASSERT_EQ(model.asking->answers.size(), 2 * askedNames.size());
        for (std::size_t index = 0; index < model.asking->answers.size(); ++index) {
            auto const& name = askedNames[index % askedNames.size()];
            SCOPED_TRACE("asked while plugged: '" + name + "'");
            EXPECT_EQ(model.asking->answers[index], expected(*model.own, name));
        }
    }

    testSupport::StderrCapture quiet;
    Model model;
};

TEST_P(LookupAfterChange, EveryAnswerIsThatOfTheFieldsAsTheyStand) {
    // What the lookups keep is made from the model before the change.
    expectAnswersOfTheFields();
    GetParam().apply(model);
    expectAnswersOfTheFields();
    // And once more, from the model after the change.
    expectAnswersOfTheFields();
}

INSTANTIATE_TEST_SUITE_P(Changes, LookupAfterChange, ::testing::ValuesIn(changes),
                         [](auto const& info) { return info.param.name; });

// The same step made by the library's own features: a requires that names an
// option of a visible group not there yet is reported; once the option bears
// the name, plugging again resolves it silently.
TEST(LookupAfterChange, PluggingAgainResolvesANameAVisibleGroupHasTakenSince) {
    auto const seen = makeOption("old-name");
    GroupParts visibleParts;
    visibleParts.options = {seen};
    visibleParts.predicates = {makeDefinition("old-definition")};
    auto const visible = makeGroup("ReplugVisible", visibleParts);
    auto const requires_ =
        std::make_shared<Requires>("new-name", std::make_shared<IsSet>("own", true));
    auto const reference = std::make_shared<PredicateReference>("new-definition");
    GroupParts searcherParts;
    searcherParts.options = {makeOption("own")};
    searcherParts.predicates = {std::make_shared<PredicateDefinition>(
        "uses", reference, std::map<bool, std::string>{})};
    searcherParts.constraints = {requires_};
    auto const searcher = makeGroup("ReplugSearcher", searcherParts);
    searcher->visibleGroups = {visible.get()};

    testSupport::StderrCapture capture;
    searcher->plugFeatures<Feature>();
    EXPECT_EQ(capture.take(),
              "Feature 'new-name' not found from 'ReplugSearcher' (recurse = 1).\n"
              "Feature 'new-definition' not found from 'ReplugSearcher' (recurse = 1).\n");
    EXPECT_EQ(requires_->option, nullptr);

    seen->name = "new-name";
    visible->predicates.front() = makeDefinition("new-definition");
    searcher->plugFeatures<Feature>();
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(requires_->option, seen);
    EXPECT_EQ(reference->definition.lock(), visible->predicates.front());
}

// What plugging found through a visible group is not kept alive by it.
TEST(LookupAfterChange, PluggingKeepsNoEntryItFoundAlive) {
    auto seen = makeOption("seen");
    std::weak_ptr<Option const> const watched = seen;
    GroupParts visibleParts;
    visibleParts.options = {seen, makeOption("other")};
    auto const visible = makeGroup("KeepsNoneVisible", visibleParts);
    visibleParts.options.clear();
    seen.reset();
    auto const asking = std::make_shared<AskingConstraint>(std::vector<std::string>{"seen"});
    GroupParts searcherParts;
    searcherParts.constraints = {asking};
    auto const searcher = makeGroup("KeepsNoneSearcher", searcherParts);
    searcher->visibleGroups = {visible.get()};

    testSupport::StderrCapture quiet;
    searcher->plugFeatures<Feature>();
    EXPECT_EQ(asking->answers.front().seenOption, watched.lock());
    asking->answers.clear();
    visible->options.erase(visible->options.begin());
    visible->gather_features();
    EXPECT_TRUE(watched.expired());
    searcher->plugFeatures<Feature>();
    EXPECT_EQ(asking->answers.front().seenOption, nullptr);
}

} // namespace
} // namespace veltran::options_codegen
