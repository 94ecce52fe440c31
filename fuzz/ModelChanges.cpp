#include "ModelChanges.hpp"

#include "Asking.hpp"
#include "LookupScans.hpp"
#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

namespace {

using codegen::Group;
using codegen::Option;
using codegen::OptionsDescription;
using codegen::PredicateDefinition;

// Bounds that keep the step cheap whatever the input: the groups changed,
// and the names asked from each list.
constexpr std::size_t changedGroups = 16;
constexpr std::size_t namesPerList = 4;

// A name no option or definition bears, unless the input gives it one.
std::string const nowhere = "road-nowhere";

// Appends the names of the entries of `list` while `left` is not spent.
template <class List>
void appendNames(std::vector<std::string>& names, List const& list, std::size_t& left) {
    for (auto const& entry : list) {
        if (left == 0) {
            return;
        }
        names.push_back(entry->name);
        --left;
    }
}

// The changes made to one group, each followed by its lookups (which also
// stand before the next change, so that what a lookup kept from before a
// change is asked after it).
class GroupChanges {
public:
    GroupChanges(OptionsDescription const& description, Group& group, std::size_t number)
        : description(description), group(group), number(number) {}

    void run() {
        lookUp({});
        renameInSeenGroup();
        renameOptions();
        replaceOptions();
        replaceDefinitions();
    }

    // Compares the lookups of `names`, of a name nowhere, of the group's own
    // names and of those of the groups it sees; the first also through
    // getFeature.
    void lookUp(std::vector<std::string> names) const {
        names.push_back(nowhere);
        auto ownOptions = namesPerList;
        auto ownDefinitions = namesPerList / 2;
        appendNames(names, group.options, ownOptions);
        appendNames(names, group.predicates, ownDefinitions);
        auto seenOptions = namesPerList;
        auto seenDefinitions = namesPerList / 2;
        for (auto const* seen : searchOrder(group)) {
            appendNames(names, seen->options, seenOptions);
            appendNames(names, seen->predicates, seenDefinitions);
        }
        compareLookups(group, names, 1);
    }

    // Plugs the group again and compares what its features resolved; gives
    // the names they looked up through the groups it sees.
    std::vector<std::string> plugAgain() const {
        if (!ask([&] { group.plugFeatures<codegen::Feature>(); })) {
            return {};
        }
        return compareResolutions(group);
    }

private:
    std::string freshName() {
        return "road-renamed-" + std::to_string(number) + "-" + std::to_string(++made);
    }

    // The first group of the description that the group's searches meet
    // with options of its own; the built-in group is shared by every
    // description and stays as it is.
    Group* seenGroupWithOptions() const {
        for (auto const* seen : searchOrder(group)) {
            if (seen->isBuiltin || seen->options.empty()) {
                continue;
            }
            for (auto const& candidate : description.groups) {
                if (candidate.get() == seen) {
                    return candidate.get();
                }
            }
        }
        return nullptr;
    }

    // An option of a group it sees takes a name the group's features look up
    // there (or a new one); plugged again, the group must resolve it.
    void renameInSeenGroup() {
        auto* const seen = seenGroupWithOptions();
        if (!seen) {
            return;
        }
        auto const lookedUp = plugAgain();
        auto const target = std::find_if(lookedUp.begin(), lookedUp.end(), [&](auto const& name) {
            return !scannedOption(group, name);
        });
        auto const name = target != lookedUp.end() ? *target : freshName();
        lookUp({name});
        auto& renamed = *seen->options.front();
        auto const old = renamed.name;
        renamed.name = name;
        plugAgain();
        lookUp({name, old});
    }

    // The first option renamed in place: to a new name, to the name of the
    // last one, to a name of a group it sees.
    void renameOptions() {
        if (group.options.empty()) {
            return;
        }
        auto& first = *group.options.front();
        auto const old = first.name;
        auto const renamed = freshName();
        first.name = renamed;
        lookUp({renamed, old});
        auto const later = group.options.back()->name;
        if (group.options.size() > 1) {
            first.name = later;
            lookUp({later, renamed});
        }
        for (auto const* seen : searchOrder(group)) {
            if (!seen->options.empty()) {
                first.name = seen->options.front()->name;
                lookUp({first.name, later});
                break;
            }
        }
        plugAgain();
    }

    // An entry replaced by a copy of another of a new name, the list
    // assigned anew in another order (its storage and length kept), and an
    // option erased and another pushed.
    void replaceOptions() {
        auto& options = group.options;
        if (options.empty()) {
            return;
        }
        auto const at = options.size() / 2;
        auto const donor = options[(at + 1) % options.size()];
        auto const replacedName = options[at]->name;
        auto copy = std::make_shared<Option>(*donor);
        copy->name = freshName();
        options[at] = copy;
        lookUp({copy->name, replacedName, donor->name});

        std::vector<std::shared_ptr<Option>> const reversed(options.rbegin(), options.rend());
        options = reversed;
        lookUp({});

        auto const erased = options.front();
        options.erase(options.begin());
        auto pushed = std::make_shared<Option>(*erased);
        pushed->name = freshName();
        options.push_back(pushed);
        lookUp({erased->name, pushed->name});
        plugAgain();
    }

    // A definition's name is fixed once made: it is renamed by replacing it
    // in place with a definition of another name over the same predicate.
    void replaceDefinitions() {
        auto& definitions = group.predicates;
        if (definitions.empty() || !definitions.front()->predicate) {
            return;
        }
        auto const first = definitions.front();
        auto const renamed = freshName();
        definitions.front() =
            std::make_shared<PredicateDefinition>(renamed, first->predicate, first->messages);
        lookUp({renamed, first->name});
        if (definitions.size() > 1) {
            auto const later = definitions.back()->name;
            definitions.front() =
                std::make_shared<PredicateDefinition>(later, first->predicate, first->messages);
            lookUp({later, renamed});
        }
        plugAgain();
    }

    OptionsDescription const& description;
    Group& group;
    std::size_t const number;
    unsigned made = 0;
};

// The first and the last changed group see each other, and the first also
// itself: the searches from them meet cycles and their own group.
void seeEachOther(OptionsDescription const& description, std::size_t count) {
    auto& first = *description.groups.front();
    auto& last = *description.groups[count - 1];
    first.visibleGroups.push_back(&last);
    first.visibleGroups.push_back(&first);
    if (&last != &first) {
        last.visibleGroups.push_back(&first);
    }
    for (auto* group : {&first, &last}) {
        GroupChanges const changes(description, *group, 0);
        changes.lookUp({});
        changes.plugAgain();
    }
}

} // namespace

void askAfterChanges(OptionsDescription const& description) {
    auto const count = std::min(description.groups.size(), changedGroups);
    // As set up, before any change.
    for (std::size_t index = 0; index < count; ++index) {
        auto& group = *description.groups[index];
        compareResolutions(group);
        GroupChanges(description, group, index).lookUp({});
    }
    // From the last: a group sees only groups before it, so its changes
    // start while the lists it searches are still as set up.
    for (auto index = count; index-- > 0;) {
        GroupChanges(description, *description.groups[index], index).run();
    }
    if (count > 0) {
        seeEachOther(description, count);
    }
}

} // namespace fuzz
