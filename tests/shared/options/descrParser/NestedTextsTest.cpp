#include "descrParser/NestedTexts.hpp"

#include "descrParser/And.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/PredicateReference.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ProbePredicate.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using Operands = std::vector<std::shared_ptr<Predicate>>;
using testSupport::expandAll;

// A generator's subclass of a library predicate that overrides the three
// operations through which a predicate is asked for its texts.
template <class Base> class Traced : public Base {
public:
    using Base::Base;

    std::string generateCpp(Group const*, std::string const& prefix) const override {
        return "TRACED_CPP<" + prefix + ">";
    }
    std::string generateSml() const override { return "TRACED_SML"; }
    std::vector<CppHeader> dependencyRules(GenerationConfig const&) const override {
        return {CppHeader("<traced>")};
    }
};

struct Kind {
    std::string name;
    std::function<std::shared_ptr<Predicate>()> make;
};

std::shared_ptr<Predicate> probe() {
    return std::make_shared<testSupport::ProbePredicate>("probe", "Probe");
}

std::vector<Kind> const kinds{
    {"IsSet", [] { return std::make_shared<Traced<IsSet>>("a", true); }},
    {"HasValue", [] { return std::make_shared<Traced<HasValue>>("a", "v"); }},
    {"HasValueIn", [] { return std::make_shared<Traced<HasValueIn>>("a", "v,w"); }},
    {"PredicateReference", [] { return std::make_shared<Traced<PredicateReference>>("p"); }},
    {"And", [] { return std::make_shared<Traced<And>>(Operands{probe()}); }},
    {"Or",
     [] {
         return std::make_shared<Traced<Or>>(Operands{probe(), probe()});
     }},
    {"Not", [] { return std::make_shared<Traced<Not>>(probe()); }},
};

std::string header(std::string const& className) {
    return "\"veltran/shared/options/core/predicate/" + className + ".hpp\"";
}

GenerationConfig const cpp{generation::Cpp};

// Wherever a subclass of a library predicate stands, the composites, the
// negation and a definition ask it through what it overrides.
TEST(NestedTexts, ASubclassOfEveryLibraryPredicateIsAskedThroughItsOverrides) {
    for (auto const& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto const traced = kind.make();

        And const both(Operands{traced, probe()});
        EXPECT_EQ(both.generateCpp(nullptr, "pre."), "(TRACED_CPP<pre.>) &\n         (probe)");
        EXPECT_EQ(both.generateSml(), "(TRACED_SML) andalso (probe)");
        EXPECT_EQ(
            expandAll(both.dependencyRules(cpp)),
            (std::vector<std::string>{header("And"), "<traced>", header("Probe"), header("And")}));

        Or const either(Operands{probe(), traced, traced});
        EXPECT_EQ(either.generateCpp(nullptr, ""),
                  "(probe) |\n         (TRACED_CPP<>) |\n         (TRACED_CPP<>)");
        EXPECT_EQ(either.generateSml(), "(probe) orelse (TRACED_SML) orelse (TRACED_SML)");
        EXPECT_EQ(expandAll(either.dependencyRules(cpp)),
                  (std::vector<std::string>{header("Or"), header("Probe"), "<traced>", "<traced>",
                                            header("Or")}));

        Not const negated(traced);
        EXPECT_EQ(negated.generateCpp(nullptr, "d."), "!(TRACED_CPP<d.>)");
        EXPECT_EQ(negated.generateSml(), "not (TRACED_SML)");
        EXPECT_EQ(expandAll(negated.dependencyRules(cpp)),
                  (std::vector<std::string>{header("Not"), "<traced>"}));

        // Nested twice, the subclass is still asked.
        Not const deep(std::make_shared<And>(Operands{std::make_shared<Not>(traced)}));
        EXPECT_EQ(deep.generateCpp(nullptr, ""), "!((!(TRACED_CPP<>)))");
        EXPECT_EQ(deep.generateSml(), "not ((not (TRACED_SML)))");
        EXPECT_EQ(expandAll(deep.dependencyRules(cpp)),
                  (std::vector<std::string>{header("Not"), header("And"), header("Not"), "<traced>",
                                            header("And")}));

        PredicateDefinition const definition("has-x", traced, {});
        EXPECT_EQ(definition.generateAdd(), "TRACED_CPP<>");
        EXPECT_EQ(definition.generateSml(),
                  "        fun has_x() : bool =\n            TRACED_SML\n\n");
    }
}

// An override that writes around the library's own text reaches that text
// once, without being asked again for it.
TEST(NestedTexts, AnOverrideMayWrapTheLibrarysOwnText) {
    class Wrapping : public And {
    public:
        using And::And;
        std::string generateCpp(Group const* group, std::string const& prefix) const override {
            return "W[" + And::generateCpp(group, prefix) + "]";
        }
        std::string generateSml() const override { return "W[" + And::generateSml() + "]"; }
        std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override {
            auto headers = And::dependencyRules(config);
            headers.emplace_back("<wrapped>");
            return headers;
        }
    };
    auto const wrapping = std::make_shared<Wrapping>(Operands{probe(), probe()});
    Not const negated(wrapping);
    EXPECT_EQ(negated.generateCpp(nullptr, ""), "!(W[(probe) &\n         (probe)])");
    EXPECT_EQ(negated.generateSml(), "not (W[(probe) andalso (probe)])");
    EXPECT_EQ(expandAll(negated.dependencyRules(cpp)),
              (std::vector<std::string>{header("Not"), header("And"), header("Probe"),
                                        header("Probe"), header("And"), "<wrapped>"}));
}

// A subclass that only names another class keeps the library's texts, with
// its own header in the lists.
TEST(NestedTexts, ASubclassNamingAnotherClassListsItsOwnHeader) {
    class Renamed : public Or {
    public:
        using Or::Or;
        std::string const& className() const override {
            static std::string const name("Either");
            return name;
        }
    };
    And const both(Operands{std::make_shared<Renamed>(Operands{probe()})});
    EXPECT_EQ(both.generateCpp(nullptr, ""), "((probe))");
    EXPECT_EQ(expandAll(both.dependencyRules(cpp)),
              (std::vector<std::string>{header("And"), header("Either"), header("Probe"),
                                        header("Either"), header("And")}));
}

} // namespace
} // namespace veltran::options_codegen
