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
struct Quoted {
    std::string const& text;
};

std::ostream& operator<<(std::ostream& out, Quoted const& quoted) {
    auto const& text = quoted.text;
    out << '"';
    std::string::size_type begin = 0;
    for (auto quote = text.find('"'); quote != std::string::npos; quote = text.find('"', begin)) {
        out.write(text.data() + begin, static_cast<std::streamsize>(quote - begin)) << "\\\"";
        begin = quote + 1;
    }
    out.write(text.data() + begin, static_cast<std::streamsize>(text.size() - begin));
    return out << '"';
}

std::string nodeIdOf(Feature const& feature) {
    if (auto const* option = dynamic_cast<Option const*>(&feature)) {
        return Option::graphId(option->name);
    }
    if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
        return PredicateDefinition::graphId(definition->name);
    }
    return feature.label;
}

void writeNode(std::ostream& out, Feature const& feature) {
    out << "    " << Quoted{nodeIdOf(feature)} << " [label=" << Quoted{feature.graphLabel()};
    for (auto const& style : feature.graphStyle()) {
        out << ", " << style;
    }
    out << "];\n";
}

void writeEdges(std::ostream& out, Feature const& feature,
                std::vector<std::shared_ptr<Feature const>>& dependencies) {
    dependencies.clear();
    feature.graphDependencies(dependencies);
    if (dependencies.empty()) {
        return;
    }
    auto const id = nodeIdOf(feature);
    for (auto const& dependency : dependencies) {
        // A reference that did not resolve has no node to point to.
        if (dependency) {
            out << "  " << Quoted{id} << " -> " << Quoted{nodeIdOf(*dependency)} << ";\n";
        }
    }
}

} // namespace

void writeGraph(std::ostream& out, OptionsDescription const& description) {
    out << "digraph options {\n";
    for (auto const& group : description.groups) {
        out << "  subgraph " << Quoted{"cluster_" + group->name} << " {\n"
            << "    label=" << Quoted{group->name} << ";\n";
        for (auto const& feature : group->features) {
            writeNode(out, *feature);
        }
        out << "  }\n";
    }
    std::vector<std::shared_ptr<Feature const>> dependencies;
    for (auto const& group : description.groups) {
        for (auto const& feature : group->features) {
            writeEdges(out, *feature, dependencies);
        }
    }
    out << "}\n";
}

} // namespace example
