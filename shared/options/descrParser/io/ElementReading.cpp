/*
 * Returns a text child's data, or throws CreationError if the child has children, attributes
 * included.
 */
#include "descrParser/io/ElementReading.hpp"

namespace treeBinder {

std::string createString(boost::property_tree::ptree const& child) {
    if (!child.empty()) {
        throw CreationError{};
    }
    return child.data();
}

} // namespace treeBinder
