#include "Road.hpp"

#include "Graph.hpp"
#include "Pieces.hpp"
#include "SetUp.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>

namespace fuzz {

namespace {

namespace codegen = veltran::options_codegen;
using boost::property_tree::ptree;

class NullBuffer : public std::streambuf {
protected:
    int overflow(int character) override { return character; }
    std::streamsize xsputn(char const*, std::streamsize count) override { return count; }
};

[[noreturn]] void fail(char const* what) {
    std::fprintf(stderr, "road: %s\n", what);
    std::abort();
}

// What the example does not print: the Standard ML header lists, and the
// transformations' statements with a prefix.
void writeMore(std::ostream& out, codegen::OptionsDescription const& description) {
    codegen::GenerationConfig const sml{codegen::generation::Sml};
    for (auto const& group : description.groups) {
        for (auto const& constraint : group->constraints) {
            out << constraint->dependencyRules(sml).size();
        }
        for (auto const& transformation : group->transformations) {
            out << transformation->dependencyRules(sml).size();
            transformation->generateAdd(out, "prefix->");
        }
        for (auto const& definition : group->predicates) {
            out << definition->graphLabel() << definition->dependencies().size()
                << definition->isInternal();
        }
    }
}

Outcome generate(ptree& root) {
    auto const schema = treeBinder::create<codegen::io::OptionsDescription>(root);
    ptree const written = schema->dump();

    // What was written reads back into the same description.
    ptree again = written;
    auto const reread = treeBinder::create<codegen::io::OptionsDescription>(again);
    if (!again.empty()) {
        fail("the written description keeps content when read again");
    }
    if (reread->dump() != written) {
        fail("the written description is written differently once read again");
    }

    // A root that kept content has been reported; the model is built all the
    // same, as a generator may.
    auto const description = codegen::factory::build<codegen::io::OptionsDescription>(*schema);
    example::plug(*description);
    auto const deprecations = example::writeDeprecations(*description);
    example::expand(*description);
    NullBuffer discard;
    std::ostream out(&discard);
    example::writePieces(out, *description, deprecations);
    example::writeGraph(out, *description);
    writeMore(out, *description);
    return Outcome::Generated;
}

} // namespace

Outcome runRoad(std::string const& text) {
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
    try {
        return generate(document.front().second);
    } catch (treeBinder::CreationError const&) {
    } catch (std::out_of_range const&) {
    } catch (boost::bad_lexical_cast const&) {
    } catch (codegen::UnresolvedReferenceError const&) {
    } catch (codegen::IncompleteElementError const&) {
    } catch (codegen::PredicateCycleError const&) {
    }
    return Outcome::Refused;
}

} // namespace fuzz
