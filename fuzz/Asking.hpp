#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Feature.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
class OptionObserver;
class OptionTransformer;
} // namespace veltran::options_codegen

namespace fuzz {

namespace codegen = veltran::options_codegen;

// The two target languages every header list and type stub is asked for.
inline codegen::GenerationConfig const cpp{codegen::generation::Cpp};
inline codegen::GenerationConfig const sml{codegen::generation::Sml};
// The prefix a generator puts before statements and option paths of code
// that reaches the options through an object, next to the empty one.
inline std::string const prefix = "desc->";

namespace detail {

template <class Question> bool askAccepting(Question& question) {
    try {
        question();
        return true;
    } catch (codegen::UnresolvedReferenceError const&) {
    } catch (codegen::IncompleteElementError const&) {
    } catch (codegen::PredicateCycleError const&) {
    }
    return false;
}

template <class Accepted, class... More, class Question> bool askAccepting(Question& question) {
    try {
        return askAccepting<More...>(question);
    } catch (Accepted const&) {
    }
    return false;
}

} // namespace detail

// Asks a question that the library may refuse: where it leaves the answer
// open (a name that did not resolve, a missing condition, a cycle of
// definitions) it raises one of its own errors, and the caller may name
// further refusals the question specifies (std::out_of_range for a lookup,
// boost::bad_lexical_cast for a display). A refusal is an answer; the road
// goes on with the next question. Anything else escapes for the fuzzer.
// Gives whether the question was answered rather than refused.
template <class... Accepted, class Question> bool ask(Question&& question) {
    return detail::askAccepting<Accepted...>(question);
}

// Writes each include text of `headers`, then sorts and de-duplicates them
// as a generator does before writing its include lines.
void askHeaders(std::ostream& out, std::vector<codegen::CppHeader> headers);

// The labels of graph dependencies or of resolved options; an unresolved
// entry is empty.
template <class Entry>
void writeLabels(std::ostream& out, std::vector<std::shared_ptr<Entry const>> const& entries) {
    for (auto const& entry : entries) {
        out << (entry ? entry->graphLabel() : "(unresolved)");
    }
}

// The graph dependencies of a feature or a condition, gathered by `gather`.
template <class Gather> void askDependencies(std::ostream& out, Gather const& gather) {
    ask([&] {
        std::vector<std::shared_ptr<codegen::Feature const>> dependencies;
        gather(dependencies);
        writeLabels(out, dependencies);
    });
}

// The graph node of a feature: its label, style and dependencies.
void askNode(std::ostream& out, codegen::Feature const& feature);

// What the option-name mixins answer: the name, its display, the resolved
// option and, for an observer, whether it is internal and its value type.
void askObserver(std::ostream& out, codegen::OptionObserver const& observer);
void askTransformer(std::ostream& out, codegen::OptionTransformer const& transformer);

// Whether generated text opens with `start`.
inline bool startsWith(std::string const& text, std::string const& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Stops the process for the fuzzer: the road found an answer that
// contradicts another one.
[[noreturn]] void fail(char const* what);

} // namespace fuzz
