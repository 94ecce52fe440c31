/*
 * Streams what a set-up description's groups answer into one output and calls `fail` where two
 * answers contradict each other. `askGroups` pairs each group with another one, asks its names,
 * lookups and members, then turns to the state shared by all groups: the group registry, the type
 * registry and the constants. `askDeprecations` stands apart because deprecations must be asked
 * after plugging but before expansion. `askContainer` works on features already collected by key.
 * Calls that may be refused are wrapped in `ask`, so that the questions after them are still put.
 */
#include "GroupQuestions.hpp"

#include "Asking.hpp"
#include "FeatureQuestions.hpp"
#include "TypeQuestions.hpp"
#include "descrParser/CommaList.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/CppModule.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/FeatureContainer.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Names.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/SmlSupportedClassStub.hpp"
#include "descrParser/Storage.hpp"
#include "descrParser/Supported.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/TypeRef.hpp"

#include <map>
#include <ostream>
#include <stdexcept>

namespace fuzz {

namespace {

using codegen::GenerationConfig;
using codegen::Group;
using codegen::Option;
using codegen::OptionsDescription;

// The group from whose code the road also asks for the texts of a group's
// features: the next group of the description, or the built-in group.
Group const* elsewhereThan(OptionsDescription const& description, std::size_t index) {
    // The modulo wraps the last group round to the first: of three groups, index 2 gives (2 + 1) %
    // 3 = 0. A single group would get itself, (0 + 1) % 1 = 0, hence the built-in group in that
    // case.
    if (description.groups.size() > 1) {
        return description.groups[(index + 1) % description.groups.size()].get();
    }
    return Group::getInstance("BaseGroup");
}

// None of these calls is wrapped in `ask`, so an exception from one of them leaves `askOption`
// altogether.
void askNames(std::ostream& out, Option const& option) {
    out << Option::graphId(option.name) << option.varName() << codegen::primaryName(option.name)
        << codegen::toVarName(option.name) << GenerationConfig::descriptionAccessorName(option)
        << GenerationConfig::factoryAccessorName(option)
        << GenerationConfig::descriptionAttributeName(option)
        << GenerationConfig::factoryAttributeName(option)
        << GenerationConfig::optionGetterName(option.name)
        << codegen::underscoreDashesAndDots(option.name);
    for (auto const& name : codegen::splitAtCommas(option.name)) {
        out << name;
    }
}

// An absent optional field is written as "(none)", which keeps it apart from a field that is
// present but empty.
void askFields(std::ostream& out, Option const& option) {
    out << option.ownCategory.value_or("(none)") << option.defaultText.value_or("(none)")
        << option.internal << option.hidden << option.multiOccurrencePolicy.value_or("(none)")
        << option.calledProgName << option.extraFlag << option.stopAfterChecking.value_or("(none)")
        << option.storage.value_or("(none)") << option.internalDebugForbidMasterAccess;
    for (auto const& synonym : option.synonyms) {
        out << synonym;
    }
    for (auto const& [key, message] : option.messageOverloads) {
        out << key << message;
    }
}

// `elsewhere` may be null: `askRegistry` passes null when the description has no groups, and it
// then reaches `fullAttrPath` as the context.
void askOption(std::ostream& out, Option const& option, Group const* elsewhere) {
    using codegen::generation::Cpp;
    using codegen::generation::Sml;
    askNode(out, option);
    askNames(out, option);
    askFields(out, option);
    out << option.category();
    for (auto const* context : {option.group, elsewhere}) {
        out << option.fullAttrPath(context, true) << option.fullAttrPath(context, false);
    }
    // Each `ask` stands for one refusable question. A refused default value still lets the
    // questions below it be asked, whereas the two `optional` calls share one `ask`, so a refusal
    // for C++ skips the Standard ML one.
    ask([&] { out << option.defaultValue(); });
    ask([&] { out << option.optional(Cpp) << option.optional(Sml); });
    ask([&] {
        out << codegen::generation::cppStub(option).qualifiedTypeName(option, option.data<Cpp>());
    });
    // The values 0 to 3 cover the four combinations of the two lowest flag bits. With an `ask` for
    // each value, a refusal at 1 does not hide the answers for 2 and 3.
    for (unsigned int flags = 0; flags < 4; ++flags) {
        ask([&] {
            out << codegen::generation::smlStub(option).qualifiedTypeName(
                option, option.data<Sml>(), flags);
        });
    }
    if (option.type) {
        askTypeRef(out, *option.type);
    }
}

void askGroupNames(std::ostream& out, Group const& group) {
    out << group.name << group.category.value_or("(none)")
        << group.headerDirectory.value_or("(none)") << group.exportPrefix
        << group.helpTitle.value_or("(none)") << group.shouldDisplayHelp << group.isBuiltin
        << group.path() << group.fullyQualifiedName(codegen::generation::Cpp)
        << group.fullyQualifiedName(codegen::generation::Sml) << codegen::toVarName(group.name)
        << codegen::inGroup(&group);
    // The class name is asked outside `ask` and must not throw; only its constructor arguments may
    // be refused.
    for (bool const factory : {true, false}) {
        out << group.superClass(factory);
        ask([&] {
            for (auto const& argument : group.superClassInit(factory)) {
                out << argument;
            }
        });
    }
    for (auto const* root : {"", "generated"}) {
        ask([&] { out << group.getCppHeaderFullStem(root); });
    }
    for (auto const* visible : group.visibleGroups) {
        out << visible->name;
    }
}

// The lookups of the group's own names and of those of `elsewhere`, with and
// without the groups it sees; a miss is reported and answers empty.
void askLookups(std::ostream& out, Group const& group, Group const& elsewhere) {
    // Both sets of names are looked up in `group`, never in `elsewhere`, so names from the second
    // set may well miss. Only whether something was found is written, since a miss gives a null
    // pointer.
    for (auto const* names : {&group, &elsewhere}) {
        for (bool const recurse : {true, false}) {
            for (auto const& option : names->options) {
                out << (group.getFeature<Option>(option->name, recurse) != nullptr);
            }
            for (auto const& definition : names->predicates) {
                out << (group.getFeature<codegen::PredicateDefinition>(definition->name, recurse) !=
                        nullptr);
            }
        }
    }
}

// Deprecations are left out here, as they have to be asked before expansion; they can still count
// in the number of features written at the end.
void askMembers(std::ostream& out, Group const& group, Group const* elsewhere) {
    for (auto const& [name, storage] : group.storages) {
        out << name << storage->name << (storage->type ? storage->type->text : "(none)");
    }
    for (auto const& anEnum : group.enums) {
        askEnum(out, *anEnum);
    }
    for (auto const& option : group.options) {
        askOption(out, *option, elsewhere);
    }
    for (auto const& definition : group.predicates) {
        askDefinition(out, *definition, elsewhere);
    }
    for (auto const& constraint : group.constraints) {
        askConstraint(out, *constraint, elsewhere);
    }
    for (auto const& transformation : group.transformations) {
        askTransformation(out, *transformation, elsewhere);
    }
    out << group.features.size();
}

// A lookup by name finds the earliest live group of that name: the built-in
// group, or the first of the description's groups of the name.
void askRegistry(std::ostream& out, OptionsDescription const& description) {
    std::map<std::string, Group const*> firstOfName;
    for (auto const& group : description.groups) {
        // `emplace` leaves an existing key alone: for groups named A, B, A, the entry for A stays
        // the first group. Assigning instead would keep the last one and make the comparison below
        // fail.
        firstOfName.emplace(group->name, group.get());
    }
    for (auto const& entry : firstOfName) {
        ask<std::out_of_range>([&] {
            Group const* found = Group::getInstance(entry.first);
            // A description's group may share its name with the built-in group; the lookup then
            // rightly finds the built-in one, which the second test accepts.
            if (found != entry.second && !found->isBuiltin) {
                fail("a group lookup finds another group than the earliest of its name");
            }
        });
    }
    auto const& registry = Group::allInstances();
    // The list also holds the description's own groups. `askGroups` has already questioned those
    // in full, so only their names are written here.
    for (auto const* group : registry.list) {
        out << group->name;
        // The built-in group belongs to no description; a generator meets it
        // among the groups its own ones see.
        if (group->isBuiltin) {
            askGroupNames(out, *group);
            // The built-in group has no index in the description to take a neighbour from, so the
            // first group serves as the other context.
            auto const* elsewhere =
                description.groups.empty() ? nullptr : description.groups.front().get();
            for (auto const& option : group->options) {
                askOption(out, *option, elsewhere);
            }
        }
    }
    // The index maps a name to a position in the list, so `*position` is a list entry and its
    // `name` the group's current one. Renaming a group after it is indexed would break this match.
    for (auto const& [name, position] : registry.index) {
        if ((*position)->name != name) {
            fail("a group is indexed under another name than its own");
        }
    }
    for (auto const& name : Group::allKeys()) {
        out << name;
    }
}

// What needs no description: the include roots and headers of the runtime,
// the languages of the two configurations and the Standard ML stand-in of
// the supported-values tables.
void askConstants(std::ostream& out) {
    for (auto const* module :
         {&codegen::coreModule(), &codegen::constraintModule(), &codegen::coreCodegenModule()}) {
        out << module->root.string();
    }
    askHeaders(out, {codegen::supportedHeader()});
    out << codegen::targetsCpp(cpp) << codegen::targetsCpp(sml)
        << &codegen::SmlSupportedClassStub::instance();
}

} // namespace

// A description without groups skips the loop, but the registries and constants are still asked.
// The loop runs by index because `elsewhereThan` needs the group's position.
void askGroups(std::ostream& out, OptionsDescription const& description) {
    for (std::size_t index = 0; index < description.groups.size(); ++index) {
        auto const& group = *description.groups[index];
        auto const* elsewhere = elsewhereThan(description, index);
        askGroupNames(out, group);
        // `elsewhere` is dereferenced here, so `elsewhereThan` must not return null.
        askLookups(out, group, *elsewhere);
        askMembers(out, group, elsewhere);
    }
    askRegistry(out, description);
    askTypeRegistry(out);
    askConstants(out);
}

void askDeprecations(std::ostream& out, OptionsDescription const& description) {
    for (std::size_t index = 0; index < description.groups.size(); ++index) {
        auto const* elsewhere = elsewhereThan(description, index);
        for (auto const& deprecation : description.groups[index]->deprecations) {
            askDeprecation(out, *deprecation, elsewhere);
        }
    }
}

void askContainer(std::ostream& out, codegen::FeatureContainer const& container) {
    // The first entry of a key stays: storing any entry again is refused.
    auto again = container;
    // The loop walks the original while the insertions go to the copy, so even a wrongly accepted
    // entry cannot disturb the iteration.
    for (auto const& [key, option] : container.options) {
        out << key << option->graphLabel();
        // The copy already holds each key, so the only right answer is false; true would mean that
        // an entry had been replaced or doubled.
        if (again.addOption(key, option)) {
            fail("a collected option is stored twice under its key");
        }
    }
    for (auto const& [name, definition] : container.predicates) {
        out << name << definition->attributeName();
        if (again.addPredicate(name, definition)) {
            fail("a collected predicate definition is stored twice under its name");
        }
    }
}

} // namespace fuzz
