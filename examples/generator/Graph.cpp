#include "Graph.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace example {

namespace {

using namespace veltran::options_codegen;

// A DOT string: double quotes escaped; graph labels already break lines with
// the two characters backslash and n, which DOT reads as a line break.
std::string quoted(std::string const& text) {
    std::string result = "\"";
    for (char const character : text) {
        if (character == '"') {
            result += '\\';
        }
        result += character;
    }
    return result + "\"";
}

std::string nodeId(Feature const& feature) {
    if (auto const* option = dynamic_cast<Option const*>(&feature)) {
        return Option::graphId(option->name);
    }
    if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
        return PredicateDefinition::graphId(definition->name);
    }
    return feature.label;
}

void writeNode(std::ostream& out, Feature const& feature) {
    out << "    " << quoted(nodeId(feature)) << " [label=" << quoted(feature.graphLabel());
    for (auto const& style : feature.graphStyle()) {
        out << ", " << style;
    }
    out << "];\n";
}

void writeEdges(std::ostream& out, Feature const& feature) {
    std::vector<std::shared_ptr<Feature const>> dependencies;
    feature.graphDependencies(dependencies);
    for (auto const& dependency : dependencies) {
        // A reference that did not resolve has no node to point to.
        if (dependency) {
            out << "  " << quoted(nodeId(feature)) << " -> " << quoted(nodeId(*dependency))
                << ";\n";
        }
    }
}

} // namespace

void writeGraph(std::ostream& out, OptionsDescription const& description) {
    out << "digraph options {\n";
    for (auto const& group : description.groups) {
        out << "  subgraph " << quoted("cluster_" + group->name) << " {\n"
            << "    label=" << quoted(group->name) << ";\n";
        for (auto const& feature : group->features) {
            writeNode(out, *feature);
        }
        out << "  }\n";
    }
    for (auto const& group : description.groups) {
        for (auto const& feature : group->features) {
            writeEdges(out, *feature);
        }
    }
    out << "}\n";
}

} // namespace example
