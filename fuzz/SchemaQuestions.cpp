/*
 * Checks that a description's written tree splits into the pieces a generator would write one by
 * one. askWritingBack pairs the `group` children of the tree with the groups the schema holds,
 * askGroupPieces does the same for the `option` children of one group, and comparePieces matches
 * one element against its data part and its features. Pairing is by position, so the counts are
 * compared before anything is indexed. The code after each fail() relies on that call not
 * returning.
 */
#include "SchemaQuestions.hpp"

#include "Asking.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/Option.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <iterator>

namespace fuzz {

namespace {

using boost::property_tree::ptree;

// The children of `node` with the tag `tag`, in order.
std::vector<ptree const*> childrenTagged(ptree const& node, std::string const& tag) {
    // The pointers lead into `node` itself, so they are usable only while that tree is alive and
    // unchanged.
    std::vector<ptree const*> children;
    for (auto const& [key, child] : node) {
        if (key == tag) {
            children.push_back(&child);
        }
    }
    return children;
}

// `node` is the data part `part`, then one child per feature, each what the
// feature's stub writes under the stub's tag.
template <class Stub, class Features, class StubOf>
void comparePieces(ptree const& node, ptree const& part, Features const& features,
                   StubOf const& stubOf) {
    // The size test must come first: the three-iterator std::equal reads as many children of
    // `node` as `part` has, and the loop below takes one more per feature. A part of 2 children
    // with 3 features needs exactly 5.
    if (node.size() != part.size() + features.size() ||
        !std::equal(part.begin(), part.end(), node.begin())) {
        fail("an element's data part is not the start of its writing");
    }
    auto const excluded = Stub::listExcludedKeys();
    // With a part of 2 children, the first feature is the child at index 2.
    auto written = std::next(node.begin(), static_cast<std::ptrdiff_t>(part.size()));
    for (auto const& feature : features) {
        auto const& stub = stubOf(*feature);
        // Tag and content must both match, and a tag among the excluded keys fails even when they
        // do.
        if (written->first != stub.key || written->second != stub.dump(feature) ||
            excluded.count(stub.key) != 0) {
            fail("a feature's stub writes it otherwise than the whole description");
        }
        ++written;
    }
}

void askGroupPieces(codegen::io::Group const& group, ptree const& node) {
    comparePieces<codegen::registration::GroupFeatureFamily>(
        node, group.dump(), group.derivedChildren,
        [](codegen::registration::GroupFeature const& feature)
            -> codegen::registration::GroupFeatureFamily const& { return feature.getStub(); });
    // These children were already counted by comparePieces above, so group.dump() has to write the
    // options itself, the features being the only other source.
    auto const options = childrenTagged(node, "option");
    auto const& members = codegen::io::Group_base_option::get(group);
    if (options.size() != members.size()) {
        fail("a group's options are written otherwise than it holds them");
    }
    for (std::size_t index = 0; index < members.size(); ++index) {
        comparePieces<codegen::registration::OptionFeatureFamily>(
            *options[index], members[index]->dump(), members[index]->derivedChildren,
            [](codegen::registration::OptionFeature const& feature)
                -> codegen::registration::OptionFeatureFamily const& { return *feature.stub; });
    }
}

} // namespace

void askWritingBack(codegen::io::OptionsDescription const& schema, ptree const& written) {
    auto const nodes = childrenTagged(written, "group");
    auto const& groups = codegen::io::OptionsDescription_group::get(schema);
    if (nodes.size() != groups.size()) {
        fail("a description's groups are written otherwise than it holds them");
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        askGroupPieces(*groups[index], *nodes[index]);
    }
}

} // namespace fuzz
