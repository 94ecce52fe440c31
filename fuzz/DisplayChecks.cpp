#include "DisplayChecks.hpp"

#include "Asking.hpp"
#include "descrParser/And.hpp"
#include "descrParser/CompositePredicate.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/DeprecationFeature.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/Transformation.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/optional.hpp>
#include <string>

namespace fuzz {

namespace {

using codegen::Predicate;

// A display text, or none when the display fails.
using Text = boost::optional<std::string>;

Text converted(Predicate const& predicate) {
    try {
        return boost::lexical_cast<std::string>(predicate);
    } catch (boost::bad_lexical_cast const&) {
        return boost::none;
    }
}

Text fresh(Predicate const& predicate) {
    if (auto const* composite = dynamic_cast<codegen::CompositePredicate const*>(&predicate)) {
        std::string text;
        bool first = true;
        for (auto const& operand : composite->operands) {
            auto const operandText = fresh(*operand);
            if (!operandText) {
                return boost::none;
            }
            text += (first ? "" : " " + composite->cppOperator() + " ") + *operandText;
            first = false;
        }
        return text;
    }
    return converted(predicate);
}

Text appended(Predicate const& predicate, std::string const& before) {
    std::string text = before;
    try {
        codegen::appendDisplayText(text, predicate);
    } catch (boost::bad_lexical_cast const&) {
        if (text != before) {
            fail("a failing display text leaves the text it was to go to changed");
        }
        return boost::none;
    }
    if (text.compare(0, before.size(), before) != 0) {
        fail("a display text changes the text before it");
    }
    return text.substr(before.size());
}

bool endsWith(std::string const& text, std::string const& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

template <class Feature> void checkLabelOf(Feature const& feature) {
    auto const& predicate = feature.predicate;
    if (!predicate) {
        return;
    }
    // A feature was made with its label, so its condition's display worked.
    auto const expected = fresh(*predicate);
    if (!expected || !endsWith(feature.graphLabel(), *expected)) {
        fail("a label does not end with its condition's fresh display text");
    }
}

} // namespace

void checkDisplayText(Predicate const& predicate) {
    auto const expected = fresh(predicate);
    for (int again = 0; again < 2; ++again) {
        if (appended(predicate, "") != expected || appended(predicate, "label:") != expected) {
            fail("a display text is not a fresh conversion");
        }
        if (converted(predicate) != expected) {
            fail("a converted display text is not a fresh conversion");
        }
    }
    // As an operand, next to itself.
    auto const alone = std::shared_ptr<Predicate const>(&predicate, [](Predicate const*) {});
    codegen::And const both(
        {std::const_pointer_cast<Predicate>(alone), std::const_pointer_cast<Predicate>(alone)});
    Text const joined = expected ? Text(*expected + " & " + *expected) : boost::none;
    if (appended(both, "") != joined || converted(both) != joined) {
        fail("a display text as an operand is not a fresh conversion");
    }
}

void checkGraphIdPart(std::shared_ptr<Predicate> const& predicate) {
    if (!predicate) {
        return;
    }
    auto const expected = fresh(*predicate);
    std::string part;
    bool const shown = ask<boost::bad_lexical_cast>(
        [&] { part = codegen::DeprecationFeature::predicate2string(predicate); });
    if (shown != bool(expected) || (shown && part != *expected + "-")) {
        fail("the graph id part of a deprecation's condition is not its fresh display text");
    }
}

void checkLabel(codegen::Constraint const& constraint) {
    if (auto const* conditioned =
            dynamic_cast<codegen::ConstraintWithPredicate const*>(&constraint)) {
        checkLabelOf(*conditioned);
    }
}

void checkLabel(codegen::Transformation const& transformation) {
    if (auto const* conditioned =
            dynamic_cast<codegen::TransformationWithPredicate const*>(&transformation)) {
        checkLabelOf(*conditioned);
    }
}

} // namespace fuzz
