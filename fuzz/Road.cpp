#include "Road.hpp"

#include "Asking.hpp"
#include "Graph.hpp"
#include "GroupQuestions.hpp"
#include "ModelChanges.hpp"
#include "RoadDisplay.hpp"
#include "Pieces.hpp"
#include "SchemaQuestions.hpp"
#include "SetUp.hpp"
#include "descrParser/FeatureContainer.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>

namespace fuzz {

namespace {

using boost::property_tree::ptree;
using codegen::FeatureContainer;
using codegen::OptionsDescription;

class NullBuffer : public std::streambuf {
protected:
    int overflow(int character) override { return character; }
    std::streamsize xsputn(char const*, std::streamsize count) override { return count; }
};

// Reads the root element and builds the model; what was written reads back
// into the same description, and is what the pieces write.
std::shared_ptr<OptionsDescription> readAndBuild(ptree& root) {
    auto const schema = treeBinder::create<codegen::io::OptionsDescription>(root);
    ptree const written = schema->dump();
    ptree again = written;
    auto const reread = treeBinder::create<codegen::io::OptionsDescription>(again);
    if (!again.empty()) {
        fail("the written description keeps content when read again");
    }
    if (reread->dump() != written) {
        fail("the written description is written differently once read again");
    }
    askWritingBack(*schema, written);
    // A root that kept content has been reported; the model is built all the
    // same, as a generator may.
    return codegen::factory::build<codegen::io::OptionsDescription>(*schema);
}

FeatureContainer collected(OptionsDescription const& description) {
    FeatureContainer container;
    for (auto const& group : description.groups) {
        group->collectFeatures(container);
    }
    return container;
}

// Expansion changes neither the options nor the predicate definitions, so
// collecting before or after it gives the same container.
void compareContainers(FeatureContainer const& before, FeatureContainer const& after) {
    if (before.options != after.options || before.predicates != after.predicates) {
        fail("collecting before and after expansion gives different containers");
    }
}

// The statements of a group's transformations, a refused one marked.
std::string statementsOf(codegen::Group const& group) {
    std::ostringstream statements;
    for (auto const& transformation : group.transformations) {
        if (!ask([&] { transformation->generateAdd(statements, prefix); })) {
            statements << "(refused)";
        }
        statements << '\n';
    }
    return statements.str();
}

// A generator may clear a group's transformations, add its own and plug
// them again; added back and plugged again, the group's own transformations
// write what they wrote before.
void replugTransformations(OptionsDescription const& description) {
    for (auto const& group : description.groups) {
        auto const before = statementsOf(*group);
        auto const transformations = group->transformations;
        group->clearTransformations();
        if (!group->transformations.empty() ||
            group->features.size() != group->constraints.size() + group->options.size() +
                                          group->predicates.size() + group->deprecations.size()) {
            fail("a group keeps transformations once cleared");
        }
        for (auto const& transformation : transformations) {
            group->add_transformation(transformation);
        }
        group->plugFeatures<codegen::Transformation>();
        group->gather_features();
        if (statementsOf(*group) != before) {
            fail("transformations plugged again write other statements");
        }
    }
}

Outcome generate(ptree& root) {
    std::shared_ptr<OptionsDescription> description;
    try {
        description = readAndBuild(root);
    } catch (treeBinder::CreationError const&) {
        return Outcome::Refused;
    } catch (std::out_of_range const&) {
        return Outcome::Refused;
    } catch (boost::bad_lexical_cast const&) {
        return Outcome::Refused;
    } catch (codegen::UnresolvedReferenceError const&) {
        return Outcome::Refused;
    } catch (codegen::IncompleteElementError const&) {
        return Outcome::Refused;
    }

    NullBuffer discard;
    std::ostream out(&discard);
    if (!ask([&] { example::plug(*description); })) {
        return Outcome::Refused;
    }
    auto const beforeExpansion = collected(*description);
    askDeprecations(out, *description);
    example::DeprecationPieces deprecations;
    ask([&] { deprecations = example::writeDeprecations(*description); });
    // A condition whose display fails refuses the labels of the products.
    if (!ask<boost::bad_lexical_cast>([&] { example::expand(*description); })) {
        return Outcome::Refused;
    }
    auto const afterExpansion = collected(*description);
    compareContainers(beforeExpansion, afterExpansion);
    askContainer(out, afterExpansion);

    askGroups(out, *description);
    ask([&] { example::writePieces(out, *description, deprecations); });
    ask([&] { example::writeGraph(out, *description); });
    replugTransformations(*description);
    // Last: it changes the model for good.
    askAfterChanges(*description);
    return Outcome::Generated;
}

} // namespace

Outcome runRoad(std::string const& text) {
    registerRoadDisplay();
    ptree document;
    try {
        std::istringstream in(text);
        boost::property_tree::read_xml(in, document,
                                       boost::property_tree::xml_parser::trim_whitespace |
                                           boost::property_tree::xml_parser::no_comments);
    } catch (boost::property_tree::xml_parser_error const&) {
        return Outcome::NotXml;
    }
    if (document.size() != 1) {
        return Outcome::NotXml;
    }
    return generate(document.front().second);
}

} // namespace fuzz
