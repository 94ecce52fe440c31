#include "Graph.hpp"

#include "FlatTable.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace example {

namespace {

using namespace veltran::options_codegen;

// The graph is gathered in a text and written in large pieces: a stream
// insertion per fragment would cost more than most fragments.
class Text {
public:
    explicit Text(std::ostream& out) : out(out) {}
    ~Text() { flush(); }
    Text(Text const&) = delete;
    Text& operator=(Text const&) = delete;

    Text& operator<<(std::string const& piece) {
        text += piece;
        return *this;
    }
    Text& operator<<(char const* piece) {
        text += piece;
        return *this;
    }
    Text& node(unsigned id) {
        text += 'n';
        text += std::to_string(id);
        return *this;
    }
    // A DOT string: double quotes escaped; graph labels already break lines
    // with the two characters backslash and n, which DOT reads as a line
    // break.
    Text& quoted(std::string_view piece) {
        text += '"';
        for (char const c : piece) {
            if (c == '"') {
                text += '\\';
            }
            text += c;
        }
        text += '"';
        return *this;
    }
    // Ends a line, and writes what was gathered once it is large.
    Text& endLine() {
        text += '\n';
        if (text.size() >= 1 << 16) {
            flush();
        }
        return *this;
    }

private:
    void flush() {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }

    std::ostream& out;
    std::string text;
};

// Options and definitions are named by their graph ids, every other feature
// by its label: the features of one name are one node. Null for a label,
// which the feature itself holds.
std::string const* computedName(Feature const& feature, std::deque<std::string>& names) {
    if (auto const* option = dynamic_cast<Option const*>(&feature)) {
        return &names.emplace_back(Option::graphId(option->name));
    }
    if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
        return &names.emplace_back(PredicateDefinition::graphId(definition->name));
    }
    return nullptr;
}

// Short node ids (n1, n2, ...), one per node name, so that an edge does not
// repeat a long label: a constraint's label holds its whole condition.
class NodeIds {
public:
    // Room for `features` nodes.
    explicit NodeIds(std::size_t features) : byName(features), byFeature(features) {}

    struct Node {
        unsigned id;
        // Met for the first time.
        bool fresh;
        std::string_view name;
    };

    Node of(Feature const& feature) {
        auto const featureHash = std::hash<Feature const*>()(&feature);
        if (auto const* known = byFeature.find(&feature, featureHash)) {
            return {known->first, false, known->second};
        }
        auto const* const computed = computedName(feature, names);
        std::string_view const name = computed ? *computed : feature.label;
        auto const [id, fresh] = byName.insert(name, std::hash<std::string_view>()(name),
                                               static_cast<unsigned>(byName.size() + 1));
        byFeature.insert(&feature, featureHash, {id, name});
        return {id, fresh, name};
    }

private:
    // The names that are not labels; a deque keeps each where it is.
    std::deque<std::string> names;
    FlatTable<std::string_view, unsigned> byName;
    FlatTable<Feature const*, std::pair<unsigned, std::string_view>> byFeature;
};

void writeNode(Text& out, unsigned id, Feature const& feature) {
    out << "    ";
    out.node(id) << " [label=";
    out.quoted(feature.graphLabel());
    for (auto const& style : feature.graphStyle()) {
        out << ", " << style;
    }
    out << "];";
    out.endLine();
}

void writeEdges(Text& out, NodeIds& ids, Feature const& feature,
                std::vector<std::shared_ptr<Feature const>>& dependencies) {
    dependencies.clear();
    feature.graphDependencies(dependencies);
    if (dependencies.empty()) {
        return;
    }
    auto const from = ids.of(feature).id;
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
            out << "  ";
            out.node(to.id) << " [label=";
            out.quoted(to.name) << "];";
            out.endLine();
        }
        out << "  ";
        out.node(from) << " -> ";
        out.node(to.id) << ";";
        out.endLine();
    }
}

} // namespace

void writeGraph(std::ostream& stream, OptionsDescription const& description) {
    std::size_t features = 0;
    for (auto const& group : description.groups) {
        features += group->features.size();
    }
    NodeIds ids(features);
    Text out(stream);
    out << "digraph options {";
    out.endLine();
    for (auto const& group : description.groups) {
        out << "  subgraph ";
        out.quoted("cluster_" + group->name) << " {";
        out.endLine() << "    label=";
        out.quoted(group->name) << ";";
        out.endLine();
        for (auto const& feature : group->features) {
            writeNode(out, ids.of(*feature).id, *feature);
        }
        out << "  }";
        out.endLine();
    }
    std::vector<std::shared_ptr<Feature const>> dependencies;
    for (auto const& group : description.groups) {
        for (auto const& feature : group->features) {
            writeEdges(out, ids, *feature, dependencies);
        }
    }
    out << "}";
    out.endLine();
}

} // namespace example
