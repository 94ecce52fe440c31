#pragma once

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace treeBinder::detail {

// Appends one attribute after those already on the node. Booleans are written
// "true" or "false", numbers in decimal.
void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  std::string const& value);
void putAttribute(std::string const& name, boost::property_tree::ptree& node, bool value);
void putAttribute(std::string const& name, boost::property_tree::ptree& node, unsigned short value);
// A text literal would otherwise be written as the boolean "true".
void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  char const* value) = delete;

// Appends an optional attribute when it is set.
template <class Value>
void putOptionalAttribute(std::string const& name, boost::property_tree::ptree& node,
                          boost::optional<Value> const& value) {
    if (value) {
        putAttribute(name, node, *value);
    }
}

} // namespace treeBinder::detail
