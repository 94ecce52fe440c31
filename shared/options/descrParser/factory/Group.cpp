/*
 * Builds a description, its groups and their storages. For a group, the groups it depends on are
 * looked up first; then each feature element is handed to its stub, which adds to two accumulators
 * shared by the whole group, the constraints and the transformations. Only after that are the
 * remaining children built and the group created from all the parts. A collecting stub gets its
 * nodes of one option in a single call, another option stub one node per call. An
 * IncompleteElementError raised on the way leaves with the group named in its text.
 */
#include "descrParser/Group.hpp"

#include "descrParser/Constraint.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Storage.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/factory/Deprecation.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/OptionsDescription.hpp"

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltran::options_codegen::factory {

namespace {

using registration::Constraints;
using registration::OptionCollectedFeaturesClassStub_base;
using registration::OptionFeature;
using registration::OptionFeatureClassStub_base;
using registration::Transformations;
using OptionFeatures = std::vector<std::shared_ptr<OptionFeature>>;

// The lookup finds only groups that are already registered, so a group must come after those it
// depends on. The pointers are raw: nothing here keeps those groups alive.
std::vector<Group*> visibleGroupsOf(io::Group const& node) {
    std::vector<Group*> visible;
    for (auto const& dependency : node.dependencies) {
        if (!dependency) {
            throw IncompleteElementError("Group '" + node.name +
                                         "': cannot build an empty 'dependency' child");
        }
        try {
            visible.push_back(Group::getInstance(dependency->name));
        } catch (std::out_of_range const&) {
            // Both names are printed here because the rethrown out_of_range passes through
            // build<io::Group>, which catches only IncompleteElementError and would add no
            // context.
            std::cerr << "Group '" << node.name << "' cannot see '" << dependency->name << "'."
                      << std::endl;
            throw;
        }
    }
    return visible;
}

// The first storage of a name is kept; later ones are dropped silently.
std::map<std::string, std::shared_ptr<Storage>> storagesOf(io::Group const& node) {
    std::map<std::string, std::shared_ptr<Storage>> storages;
    for (auto const& storage : buildAll(node.storages)) {
        storages.emplace(storage->name, storage);
    }
    return storages;
}

// Refuses a null node and a node with a null stub, so callers can use the result and its stub
// without further checks.
OptionFeature const& presentFeature(std::shared_ptr<OptionFeature> const& node,
                                    std::string const& optionName) {
    if (!node || !node->stub) {
        throw IncompleteElementError("Option '" + optionName +
                                     "': cannot build a feature child without its stub");
    }
    return *node;
}

// Rearranges `working` in place so that the nodes of `stub` come first, by
// swapping the first node that is not the stub's with the last node that is,
// and returns where the other nodes begin. This keeps neither order.
OptionFeatures::iterator splitOff(OptionFeatures& working, std::string const& optionName,
                                  OptionCollectedFeaturesClassStub_base const& stub) {
    auto const belongs = [&](std::shared_ptr<OptionFeature> const& node) {
        return presentFeature(node, optionName).stub == &stub;
    };
    // Before `first` all nodes are the stub's, from `last` on none is. With a1 b1 a2 b2 a3 and the
    // stub of the a nodes, b1 is swapped with a3, giving a1 a3 a2 b2 b1, and the position of b2 is
    // returned.
    auto first = working.begin();
    auto last = working.end();
    while (true) {
        while (first != last && belongs(*first)) {
            ++first;
        }
        if (first == last) {
            return first;
        }
        --last;
        while (first != last && !belongs(*last)) {
            --last;
        }
        if (first == last) {
            return first;
        }
        std::iter_swap(first, last);
        ++first;
    }
}

// The collected stubs first, each with all its nodes (possibly none), then
// every other node by its own stub, in the order the split left them.
void buildOptionFeatures(io::Option const& option, Constraints& constraints,
                         Transformations& transformations) {
    // A copy, because the split reorders the list and each round shortens it, while the element is
    // const. The nodes themselves are shared, not copied.
    OptionFeatures working = option.derivedChildren;
    for (auto const* stub :
         registration::ListedInstance<OptionCollectedFeaturesClassStub_base>::instances()) {
        // Valid only until the erase below, so `own` is filled before it and the next round splits
        // the shortened list again.
        auto const others = splitOff(working, option.name, *stub);
        OptionFeatures const own(working.begin(), others);
        stub->build(constraints, transformations, option.name, own);
        working.erase(working.begin(), others);
    }
    for (auto const& node : working) {
        // The cast gives null when the stub is not of the kind that builds single nodes. Its key
        // can still be read for the message, as presentFeature has already refused a null stub.
        auto const* stub = dynamic_cast<OptionFeatureClassStub_base const*>(
            presentFeature(node, option.name).stub);
        if (!stub) {
            throw IncompleteElementError("Option '" + option.name + "': the stub of a '" +
                                         node->stub->key + "' child cannot build it");
        }
        stub->build(constraints, transformations, option.name, *node);
    }
}

// What the builders of the group's elements refuse names the element and its
// option or id; the group is named here, once for all of them.
[[noreturn]] void refuseInGroup(std::string const& group, IncompleteElementError const& error) {
    // The start of the text tells whether the group is already named. "Group 'g': cannot build an
    // empty 'option' child" is thrown again unchanged, while "Option 'o': ..." becomes "Group 'g':
    // Option 'o': ...".
    std::string const what = error.what();
    if (what.rfind("Group '", 0) == 0) {
        throw error;
    }
    throw IncompleteElementError("Group '" + group + "': " + what);
}

std::shared_ptr<Group> buildGroup(io::Group const& node) {
    // Resolved before any child is built, so that an unknown dependency ends the build before a
    // stub has run.
    auto const visibleGroups = visibleGroupsOf(node);
    auto const storages = storagesOf(node);

    // Filled by reference, from the features of the options first and then from the group's own;
    // the group must be created after both loops to receive them complete.
    Constraints constraints;
    Transformations transformations;
    for (auto const& option : node.options) {
        if (!option) {
            throw IncompleteElementError("Group '" + node.name +
                                         "': cannot build an empty 'option' child");
        }
        buildOptionFeatures(*option, constraints, transformations);
    }
    for (auto const& feature : node.derivedChildren) {
        if (!feature) {
            throw IncompleteElementError("Group '" + node.name +
                                         "': cannot build an empty feature child");
        }
        // A group feature supplies its stub itself, so neither the cast nor the grouping used for
        // option features is needed.
        feature->getStub().build(constraints, transformations, *feature);
    }

    auto const predicates = buildAll(node.predicates);
    auto const deprecations = buildAll(node.deprecations);
    // The option elements are visited a second time: their feature children were handled above,
    // and build<io::Option> does not look at them.
    auto const options = buildAll(node.options);
    auto const enums = buildAll(node.enums);

    auto group = std::make_shared<Group>(
        node.name, node.category, node.exportPrefix, node.shouldDisplayHelp.value_or(true), enums,
        options, deprecations, storages, predicates, transformations, constraints);
    // Without the check, an absent title would overwrite what the constructor left in the group.
    if (node.helpTitle) {
        group->helpTitle = node.helpTitle;
    }
    group->visibleGroups.insert(group->visibleGroups.end(), visibleGroups.begin(),
                                visibleGroups.end());
    return group;
}

} // namespace

template <>
std::shared_ptr<OptionsDescription>
build<io::OptionsDescription>(io::OptionsDescription const& node) {
    return std::make_shared<OptionsDescription>(buildAll(node.groups));
}

template <> std::shared_ptr<Group> build<io::Group>(io::Group const& node) {
    // Other exceptions pass through untouched. The handler needs no return, since refuseInGroup
    // always throws.
    try {
        return buildGroup(node);
    } catch (IncompleteElementError const& error) {
        refuseInGroup(node.name, error);
    }
}

template <> std::shared_ptr<Storage> build<io::Storage>(io::Storage const& node) {
    return std::make_shared<Storage>(node.name, nullptr);
}

} // namespace veltran::options_codegen::factory
