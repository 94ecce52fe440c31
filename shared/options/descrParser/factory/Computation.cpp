/*
 * Turns parsed computation elements into model objects. The builder of a computation settles the
 * condition first, then asks each action child for its stub and lets that stub build it. The `set`
 * and `insert` actions share one template, which chooses between a fixed value and an argument
 * with functions. A missing part raises IncompleteElementError before the model object is made.
 */
#include "descrParser/factory/Computation.hpp"

#include "descrParser/Computation.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Function.hpp"
#include "descrParser/Insert.hpp"
#include "descrParser/Remove.hpp"
#include "descrParser/Set.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/Computation.hpp"
#include "descrParser/io/Insert.hpp"
#include "descrParser/io/Modifier.hpp"
#include "descrParser/io/Remove.hpp"
#include "descrParser/io/Set.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen::factory {

namespace {

// The tag serves only the error text, since the template sees just the Modifier base of either
// element.
template <class ModelClass>
std::shared_ptr<ModelClass> buildModifier(io::Modifier const& node, std::string const& tag) {
    // The value takes precedence: an argument or functions beside it are not read.
    if (node.value) {
        return std::make_shared<ModelClass>(node.name, *node.value);
    }
    if (!node.argument) {
        throw IncompleteElementError("Element '" + tag + "' of option '" + node.name +
                                     "' has neither a 'value' nor an 'argument' attribute");
    }
    // Children come first and the attribute last: children f and g with the attribute h give f, g,
    // h. An empty child makes buildAll throw.
    auto functions = buildAll(node.functions);
    if (node.function) {
        // The attribute supplies only a name, so this function has no image.
        functions.push_back(std::make_shared<Function>(Function{*node.function, boost::none}));
    }
    return std::make_shared<ModelClass>(node.name, *node.argument, functions);
}

} // namespace

template <> std::shared_ptr<Computation> build<io::Computation>(io::Computation const& node) {
    auto const conditions = buildPredicates(node);
    // Must come before the front() call below, which is undefined on an empty vector.
    if (conditions.empty()) {
        throw IncompleteElementError(
            "Element 'compute' has no condition: it needs a 'when' attribute or a predicate "
            "child");
    }
    std::vector<std::shared_ptr<Action>> actions;
    // Selects the base whose `derivedChildren` are the actions; WithPredicate has a list of the
    // same name for the predicates.
    io::ActionOwner const& owner = node;
    for (auto const& child : owner.derivedChildren) {
        if (!child) {
            throw IncompleteElementError("Cannot build an empty action child");
        }
        // The virtual getStub picks the stub of the concrete class, so this loop needs no list of
        // action kinds.
        actions.push_back(child->getStub().build(*child));
    }
    auto const computation = std::make_shared<Computation>(conditions.front(), actions);
    setPhase(computation, node.codegenPhase);
    return computation;
}

template <> std::shared_ptr<Set> build<io::Set>(io::Set const& node) {
    return buildModifier<Set>(node, "set");
}

template <> std::shared_ptr<Insert> build<io::Insert>(io::Insert const& node) {
    return buildModifier<Insert>(node, "insert");
}

template <> std::shared_ptr<Remove> build<io::Remove>(io::Remove const& node) {
    return std::make_shared<Remove>(node.name);
}

template <> std::shared_ptr<Function> build<io::Function>(io::Function const& node) {
    return std::make_shared<Function>(Function{node.name, node.image});
}

} // namespace veltran::options_codegen::factory
