#include "Graph.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <ostream>
#include <string>
#include <unordered_map>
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

// The text that names a feature's node: options and definitions by their
// graph ids, every other feature by its label. Features of one name are one
// node.
std::string nameOf(Feature const& feature) {
    if (auto const* option = dynamic_cast<Option const*>(&feature)) {
        return Option::graphId(option->name);
    }
    if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
        return PredicateDefinition::graphId(definition->name);
    }
    return feature.label;
}

// Short node ids ("n1", "n2", ...), one per node name, so that an edge does
// not repeat a long label: a constraint's name holds its whole condition.
class NodeIds {
public:
    struct Node {
        std::string const& id;
        bool fresh;
    };

    // The node of `feature`, and whether it is met for the first time.
    Node of(Feature const& feature) {
        auto const known = byFeature.find(&feature);
        if (known != byFeature.end()) {
            return {*known->second, false};
        }
        auto [entry, fresh] = byName.try_emplace(nameOf(feature));
        if (fresh) {
            entry->second = "n" + std::to_string(byName.size());
        }
        byFeature.emplace(&feature, &entry->second);
        return {entry->second, fresh};
    }

private:
    std::unordered_map<std::string, std::string> byName;
    std::unordered_map<Feature const*, std::string const*> byFeature;
};

void writeNode(std::ostream& out, std::string const& id, Feature const& feature) {
    out << "    " << id << " [label=" << Quoted{feature.graphLabel()};
    for (auto const& style : feature.graphStyle()) {
        out << ", " << style;
    }
    out << "];\n";
}

void writeEdges(std::ostream& out, NodeIds& ids, Feature const& feature,
                std::vector<std::shared_ptr<Feature const>>& dependencies) {
    dependencies.clear();
    feature.graphDependencies(dependencies);
    if (dependencies.empty()) {
        return;
    }
    auto const& from = ids.of(feature).id;
    for (auto const& dependency : dependencies) {
        // A reference that did not resolve has no node to point to.
        if (!dependency) {
            continue;
        }
        auto const to = ids.of(*dependency);
        // A node outside the description's groups (an option of the
        // built-in group, say) is shown by its name, as a node that only
        // edges name.
        if (to.fresh) {
            out << "  " << to.id << " [label=" << Quoted{nameOf(*dependency)} << "];\n";
        }
        out << "  " << from << " -> " << to.id << ";\n";
    }
}

} // namespace

void writeGraph(std::ostream& out, OptionsDescription const& description) {
    NodeIds ids;
    out << "digraph options {\n";
    for (auto const& group : description.groups) {
        out << "  subgraph " << Quoted{"cluster_" + group->name} << " {\n"
            << "    label=" << Quoted{group->name} << ";\n";
        for (auto const& feature : group->features) {
            writeNode(out, ids.of(*feature).id, *feature);
        }
        out << "  }\n";
    }
    std::vector<std::shared_ptr<Feature const>> dependencies;
    for (auto const& group : description.groups) {
        for (auto const& feature : group->features) {
            writeEdges(out, ids, *feature, dependencies);
        }
    }
    out << "}\n";
}

} // namespace example
