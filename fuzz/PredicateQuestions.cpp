#include "PredicateQuestions.hpp"

#include "Asking.hpp"
#include "descrParser/CompositePredicate.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/PredicateReference.hpp"

#include <array>
#include <boost/filesystem/path.hpp>
#include <boost/lexical_cast.hpp>
#include <ostream>
#include <sstream>

namespace fuzz {

namespace {

using codegen::Group;
using codegen::Predicate;

// The questions a composite hands on to its operands, in order and with the
// same arguments, stopping at the first refusal (for isInternal also at the
// first internal operand): the C++ text for two groups, each with and
// without a prefix, the Standard ML text, and whether it is internal.
enum Question { cppOwner, cppOwnerPrefixed, cppElsewhere, cppElsewherePrefixed, smlText, internal };
constexpr std::size_t questionCount = internal + 1;

// How far asking a predicate one of these questions reached into it.
enum class Reach {
    everyOperand, // answered: every operand answered it too
    stopped,      // the first operand was asked, the others perhaps not
    notAsked,     // neither it nor any operand was asked
};
using Reaches = std::array<Reach, questionCount>;

// Where an operand stands: how far its parent's questions reached, and its
// place among the parent's operands.
struct Parent {
    Reaches reaches;
    std::size_t index;
};

bool hasOperands(Predicate const& predicate) {
    return dynamic_cast<codegen::CompositePredicate const*>(&predicate) ||
           dynamic_cast<codegen::Not const*>(&predicate);
}

// Asked again at every depth of a deep nesting, these questions would cost
// the square or the cube of the depth. So an operand is not asked again what
// its parent's asking reached; a nested composite that its parent may not
// have asked is left to its operands, and every leaf that may not have been
// asked is.
Reaches askStopping(std::ostream& out, Predicate const& predicate, Group const* owner,
                    Group const* elsewhere, Parent const* parent) {
    bool const leaf = !hasOperands(predicate);
    Reaches reaches{};
    auto const answer = [&](std::size_t question, auto const& asking) {
        if (parent) {
            auto const above = parent->reaches[question];
            if (above == Reach::everyOperand || (above == Reach::stopped && parent->index == 0)) {
                reaches[question] = above;
                return;
            }
            if (!leaf) {
                reaches[question] = Reach::notAsked;
                return;
            }
        }
        reaches[question] = asking() ? Reach::everyOperand : Reach::stopped;
    };
    std::size_t question = cppOwner;
    for (auto const* group : {owner, elsewhere}) {
        for (auto const& before : {std::string(), prefix}) {
            answer(question++,
                   [&] { return ask([&] { out << predicate.generateCpp(group, before); }); });
        }
    }
    answer(smlText, [&] { return ask([&] { out << predicate.generateSml(); }); });
    answer(internal, [&] {
        bool isInternal = false;
        bool const answered = ask([&] { isInternal = predicate.isInternal(); });
        out << isInternal;
        return answered && !isInternal;
    });
    return reaches;
}

// The list a generator gathers the headers of several conditions into must
// hold what each condition's own list holds.
void askHeadersFor(std::ostream& out, Predicate const& predicate,
                   codegen::GenerationConfig const& config) {
    auto const headers = predicate.dependencyRules(config);
    std::vector<codegen::CppHeader> appended;
    predicate.appendDependencyRules(appended, config);
    bool same = appended.size() == headers.size();
    for (std::size_t index = 0; same && index < headers.size(); ++index) {
        same = appended[index].expand() == headers[index].expand();
    }
    if (!same) {
        fail("a condition appends other headers than it lists");
    }
    // The runtime class of the expression names its first header; a
    // reference needs none.
    bool const reference = dynamic_cast<codegen::PredicateReference const*>(&predicate);
    auto const own = codegen::coreModule() /
                     (boost::filesystem::path("predicate") / (predicate.className() + ".hpp"));
    if (reference ? !headers.empty()
                  : headers.empty() || headers.front().expand() != own.expand()) {
        fail("a condition's class does not name its header");
    }
    std::vector<codegen::CppHeader> added;
    predicate.addDependencyRules(added, config);
    askHeaders(out, headers);
    askHeaders(out, added);
}

// The questions a composite hands on to its operands.
void askHandedOn(std::ostream& out, Predicate const& predicate) {
    for (auto const& name : predicate.dependencies()) {
        out << name;
    }
    askHeadersFor(out, predicate, cpp);
    askHeadersFor(out, predicate, sml);
    // On a stream of its own: a generator's display may change its stream
    // for good, and fail it with an exception it armed. A composite with an
    // operand whose display fails fails too.
    ask<boost::bad_lexical_cast, std::ios_base::failure>([&] {
        std::ostringstream displayed;
        predicate.display(displayed);
        out << displayed.str();
    });
    ask<boost::bad_lexical_cast>([&] { out << boost::lexical_cast<std::string>(predicate); });
    askDependencies(out, [&](auto& dependencies) { predicate.graphDependencies(dependencies); });
}

// `parent` is null for a condition.
void askPredicate(std::ostream& out, Predicate const& predicate, Group const* owner,
                  Group const* elsewhere, Parent const* parent);

// The parts of each kind of predicate, and the operands nested in it.
void askParts(std::ostream& out, Predicate const& predicate, Group const* owner,
              Group const* elsewhere, Reaches const& reaches) {
    if (auto const* composite = dynamic_cast<codegen::CompositePredicate const*>(&predicate)) {
        out << composite->cppOperator() << composite->smlOperator();
        for (std::size_t index = 0; index < composite->operands.size(); ++index) {
            Parent const parent{reaches, index};
            askPredicate(out, *composite->operands[index], owner, elsewhere, &parent);
        }
    } else if (auto const* negation = dynamic_cast<codegen::Not const*>(&predicate)) {
        Parent const parent{reaches, 0};
        askPredicate(out, *negation->operand, owner, elsewhere, &parent);
    } else if (auto const* isSet = dynamic_cast<codegen::IsSet const*>(&predicate)) {
        out << isSet->value;
        askObserver(out, *isSet);
    } else if (auto const* hasValue = dynamic_cast<codegen::HasValue_root const*>(&predicate)) {
        out << hasValue->value;
        if (auto const* hasValueIn = dynamic_cast<codegen::HasValueIn const*>(&predicate)) {
            out << hasValueIn->values.size();
        }
        askObserver(out, *hasValue);
    } else if (auto const* reference =
                   dynamic_cast<codegen::PredicateReference const*>(&predicate)) {
        out << reference->name;
        if (auto const definition = reference->definition.lock()) {
            out << definition->attributeName();
        }
    }
}

void askPredicate(std::ostream& out, Predicate const& predicate, Group const* owner,
                  Group const* elsewhere, Parent const* parent) {
    // The other answers of a composite gather its operands' in full; a leaf
    // is asked them on its own, cheaply.
    if (!parent || !hasOperands(predicate)) {
        askHandedOn(out, predicate);
    }
    out << predicate.className();
    auto const reaches = askStopping(out, predicate, owner, elsewhere, parent);
    askParts(out, predicate, owner, elsewhere, reaches);
}

} // namespace

void askPredicate(std::ostream& out, Predicate const& predicate, Group const* owner,
                  Group const* elsewhere) {
    askPredicate(out, predicate, owner, elsewhere, nullptr);
}

} // namespace fuzz
