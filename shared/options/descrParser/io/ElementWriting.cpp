/*
 * Builds text nodes and hangs finished subtrees under a parent for the element writers.
 */
#include "descrParser/io/ElementWriting.hpp"

namespace treeBinder {

boost::property_tree::ptree dumpString(std::string const& text) {
    return boost::property_tree::ptree(text);
}

namespace detail {

void appendChild(boost::property_tree::ptree& node, std::string const& tag,
                 boost::property_tree::ptree&& tree) {
    // Swapping exchanges contents without copying and leaves `tree` empty.
    appendEmptyChild(node, tag).swap(tree);
}

} // namespace detail

} // namespace treeBinder
