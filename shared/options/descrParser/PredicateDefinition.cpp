#include "descrParser/PredicateDefinition.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/InternalWalk.hpp"
#include "descrParser/Names.hpp"
#include "descrParser/NestedTexts.hpp"
#include "descrParser/Predicate.hpp"

namespace veltran::options_codegen {

namespace {

std::shared_ptr<Predicate> required(std::shared_ptr<Predicate> predicate, std::string const& name) {
    if (!predicate) {
        throw IncompleteElementError("Predicate definition '" + name + "' has no predicate.");
    }
    return predicate;
}

// Marks a definition as being followed for the guard's lifetime, so that a
// cycle of references ends in an exception instead of endless recursion.
class FollowGuard {
public:
    // When this throws, no destructor runs for the unfinished guard, so the flag stays set until
    // the outer guard that set it is destroyed.
    FollowGuard(bool& followed, std::string const& name) : followed(followed) {
        if (followed) {
            throw PredicateCycleError("Predicate definition '" + name +
                                      "' refers back to itself through its references.");
        }
        followed = true;
    }
    ~FollowGuard() { followed = false; }
    FollowGuard(FollowGuard const&) = delete;
    FollowGuard& operator=(FollowGuard const&) = delete;

private:
    bool& followed;
};

} // namespace

// A null predicate makes required throw during initialization, so no definition without one ever
// exists.
PredicateDefinition::PredicateDefinition(std::string const& name,
                                         std::shared_ptr<Predicate> predicate,
                                         std::map<bool, std::string> const& messages)
    : Feature(graphId(name)), name(name), predicate(required(std::move(predicate), name)),
      messages(messages) {}

void PredicateDefinition::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    predicate->setFeatures(group);
}

std::string PredicateDefinition::graphLabel() const {
    return name;
}

std::vector<std::string> PredicateDefinition::graphStyle() const {
    return {};
}

void PredicateDefinition::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    predicate->graphDependencies(out);
}

std::string PredicateDefinition::graphId(std::string const& name) {
    return "Predicate:" + name;
}

std::string PredicateDefinition::attributeName() const {
    std::string text;
    appendVarName(text, name);
    return text += "_P";
}

// Passing the definition's own group with an empty prefix gives the expression as seen from inside
// that group.
std::string PredicateDefinition::generateAdd() const {
    return predicate->generateCpp(group, "");
}

std::string PredicateDefinition::generateSml() const {
    std::string text = "        fun ";
    appendVarName(text, name);
    text += "() : bool =\n            ";
    appendNestedSml(text, *predicate);
    text += "\n\n";
    return text;
}

std::vector<std::string> PredicateDefinition::dependencies() const {
    return predicate->dependencies();
}

bool PredicateDefinition::isInternal() const {
    InternalWalk const walk;
    // A definition reached by several references in one walk is evaluated once; a different walk
    // id makes the stored answer stale.
    if (answeredInWalk == InternalWalk::id()) {
        return answer;
    }
    // If A refers to B and B to A, asking A sets both flags, and the second visit to A throws;
    // unwinding then clears both.
    FollowGuard const guard(followed, name);
    answer = predicate->isInternal();
    // The id is stored after the predicate has answered, so an exception leaves no answer marked
    // as valid.
    answeredInWalk = InternalWalk::id();
    return answer;
}

} // namespace veltran::options_codegen
