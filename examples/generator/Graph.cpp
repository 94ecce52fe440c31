#include "Graph.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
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

// A node's name, as the text `prefix` + `name` in two parts that the
// features hold, so that no name is made as a text of its own.
struct NodeName {
    std::string_view prefix;
    std::string_view name;

    bool operator==(NodeName const& other) const {
        if (prefix.size() + name.size() != other.prefix.size() + other.name.size()) {
            return false;
        }
        if (prefix == other.prefix) {
            return name == other.name;
        }
        for (std::size_t index = 0; index < prefix.size() + name.size(); ++index) {
            if (at(index) != other.at(index)) {
                return false;
            }
        }
        return true;
    }
    char at(std::size_t index) const {
        return index < prefix.size() ? prefix[index] : name[index - prefix.size()];
    }
    std::string joined() const {
        std::string text(prefix);
        text += name;
        return text;
    }
    // The hash of the joined text: a label is hashed where it stands, and a
    // graph id, short, is joined on the stack first.
    std::size_t hash() const {
        if (prefix.empty()) {
            return std::hash<std::string_view>()(name);
        }
        char joinedText[128];
        auto const size = prefix.size() + name.size();
        if (size > sizeof joinedText) {
            return std::hash<std::string_view>()(joined());
        }
        std::memcpy(joinedText, prefix.data(), prefix.size());
        std::memcpy(joinedText + prefix.size(), name.data(), name.size());
        return std::hash<std::string_view>()(std::string_view(joinedText, size));
    }
};

std::string_view const optionPrefix = "-";
std::string_view const definitionPrefix = "Predicate:";

// Options and definitions are named by their graph ids (Option::graphId,
// PredicateDefinition::graphId), every other feature by its label: the
// features of one name are one node.
NodeName nameOf(Feature const& feature) {
    // The exact classes first: a type comparison costs less than a cast.
    if (typeid(feature) == typeid(Option)) {
        return {optionPrefix, static_cast<Option const&>(feature).name};
    }
    if (typeid(feature) == typeid(PredicateDefinition)) {
        return {definitionPrefix, static_cast<PredicateDefinition const&>(feature).name};
    }
    if (auto const* option = dynamic_cast<Option const*>(&feature)) {
        return {optionPrefix, option->name};
    }
    if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
        return {definitionPrefix, definition->name};
    }
    return {{}, feature.label};
}

// Short node ids (n1, n2, ...), one per node name, so that an edge does not
// repeat a long label: a constraint's label holds its whole condition. The
// table holds a part of each name's hash and its id in eight bytes, so that
// it stays small enough to be looked up quickly.
class NodeIds {
public:
    // Room for `features` nodes before the table grows.
    explicit NodeIds(std::size_t features) { resize(2 * features + 16); }

    struct Node {
        unsigned id;
        // Met for the first time.
        bool fresh;
    };

    // The node of a feature that edges point to: the features an edge points
    // to are few and met again and again, so they are kept by where they are
    // in a small table that stays in the cache.
    Node ofDependency(Feature const& feature) {
        auto& kept = recent[(reinterpret_cast<std::uintptr_t>(&feature) >> 4) % recentSize];
        if (kept.feature == &feature) {
            return {kept.id, false};
        }
        auto const node = of(nameOf(feature));
        kept = {&feature, node.id};
        return node;
    }

    Node of(NodeName const& name) {
        auto const hash = name.hash();
        auto const tag = static_cast<std::uint32_t>(hash >> 32);
        for (auto index = home(hash);; index = (index + 1) & mask) {
            auto& slot = slots[index];
            if (slot.id == 0) {
                names.push_back(name);
                slot = {tag, static_cast<std::uint32_t>(names.size())};
                if (2 * names.size() > slots.size()) {
                    resize(2 * slots.size());
                }
                return {static_cast<unsigned>(names.size()), true};
            }
            if (slot.tag == tag && names[slot.id - 1] == name) {
                return {slot.id, false};
            }
        }
    }

    NodeName const& name(unsigned id) const { return names[id - 1]; }

private:
    struct Slot {
        std::uint32_t tag = 0;
        // 0 for an empty slot.
        std::uint32_t id = 0;
    };

    // Fibonacci hashing spreads the hashes over the table.
    std::size_t home(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash * UINT64_C(0x9E3779B97F4A7C15)) >> shift);
    }

    void resize(std::size_t wanted) {
        unsigned bits = 4;
        while ((std::size_t{1} << bits) < wanted) {
            ++bits;
        }
        slots.assign(std::size_t{1} << bits, Slot{});
        mask = slots.size() - 1;
        shift = 64 - bits;
        for (std::size_t id = 1; id <= names.size(); ++id) {
            auto const hash = names[id - 1].hash();
            auto index = home(hash);
            while (slots[index].id != 0) {
                index = (index + 1) & mask;
            }
            slots[index] = {static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(id)};
        }
    }

    struct Recent {
        Feature const* feature = nullptr;
        unsigned id = 0;
    };
    static constexpr std::size_t recentSize = 1024;

    std::vector<NodeName> names;
    std::vector<Slot> slots;
    std::size_t mask = 0;
    unsigned shift = 0;
    std::vector<Recent> recent = std::vector<Recent>(recentSize);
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

void writeEdges(Text& out, NodeIds& ids, unsigned from, Feature const& feature,
                std::vector<std::shared_ptr<Feature const>>& dependencies) {
    dependencies.clear();
    feature.graphDependencies(dependencies);
    for (auto const& dependency : dependencies) {
        // A reference that did not resolve has no node to point to.
        if (!dependency) {
            continue;
        }
        auto const to = ids.ofDependency(*dependency);
        // A node outside the description's groups (an option of the
        // built-in group, say) is shown by its name, as a node that only
        // edges name.
        if (to.fresh) {
            out << "  ";
            out.node(to.id) << " [label=";
            out.quoted(ids.name(to.id).joined()) << "];";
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
    // The node of each feature in the order they are declared, in which
    // their edges are written too.
    std::vector<unsigned> declared;
    declared.reserve(features);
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
            declared.push_back(ids.of(nameOf(*feature)).id);
            writeNode(out, declared.back(), *feature);
        }
        out << "  }";
        out.endLine();
    }
    std::vector<std::shared_ptr<Feature const>> dependencies;
    auto from = declared.begin();
    for (auto const& group : description.groups) {
        for (auto const& feature : group->features) {
            writeEdges(out, ids, *from++, *feature, dependencies);
        }
    }
    out << "}";
    out.endLine();
}

} // namespace example
