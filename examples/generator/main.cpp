// Example generator: reads an options description, builds and sets up its
// model, and prints the generated pieces the library answers with.
//
//   options-generator-example [description.xml] [--dot]
//
// Without a file it reads the description bundled with the sources. With
// --dot it prints the dependency graph in Graphviz DOT form instead.

#include "Graph.hpp"
#include "Pieces.hpp"
#include "SetUp.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "treeBinder/TreeBinder.hpp"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

namespace codegen = veltran::options_codegen;
using boost::property_tree::ptree;

struct Arguments {
    std::string description = OPTIONS_EXAMPLE_DESCRIPTION;
    bool dot = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Arguments parseArguments(int argc, char** argv) {
    Arguments arguments;
    bool fileGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        if (argument == "--dot") {
            arguments.dot = true;
        } else if (!fileGiven && !argument.empty() && argument[0] != '-') {
            arguments.description = argument;
            fileGiven = true;
        } else {
            throw UsageError("unexpected argument '" + argument + "'");
        }
    }
    return arguments;
}

// The root element of the document, read through the library's schema
// classes. Comments and the white space around elements are not kept, so
// they never count as content of an element.
std::shared_ptr<codegen::io::OptionsDescription> readDescription(std::string const& path) {
    ptree document;
    boost::property_tree::read_xml(path, document,
                                   boost::property_tree::xml_parser::trim_whitespace |
                                       boost::property_tree::xml_parser::no_comments);
    if (document.size() != 1) {
        throw std::runtime_error(path + ": expected one root element");
    }
    auto& [tag, root] = document.front();
    auto description = treeBinder::create<codegen::io::OptionsDescription>(root);
    if (!root.empty()) {
        throw std::runtime_error(path + ": the root element '" + tag +
                                 "' holds content the library does not read (reported above)");
    }
    return description;
}

int run(Arguments const& arguments) {
    auto const schema = readDescription(arguments.description);
    auto const description = codegen::factory::build<codegen::io::OptionsDescription>(*schema);
    example::plug(*description);
    example::DeprecationPieces deprecations;
    if (!arguments.dot) {
        deprecations = example::writeDeprecations(*description);
    }
    auto const features = example::expand(*description);
    if (arguments.dot) {
        example::writeGraph(std::cout, *description);
    } else {
        example::writePieces(std::cout, *description, deprecations);
    }
    std::cout << std::flush;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(parseArguments(argc, argv));
    } catch (UsageError const& error) {
        std::cerr << "options-generator-example: " << error.what()
                  << "\nusage: options-generator-example [description.xml] [--dot]" << std::endl;
        return 2;
    } catch (treeBinder::CreationError const&) {
        std::cerr << "options-generator-example: the description holds content the library does "
                     "not read (reported above)"
                  << std::endl;
    } catch (std::exception const& error) {
        std::cerr << "options-generator-example: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "options-generator-example: unexpected exception" << std::endl;
    }
    return 1;
}
