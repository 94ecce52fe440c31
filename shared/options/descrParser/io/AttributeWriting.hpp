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

// Appends an empty child under `key` and gives it. The property tree has no
// move and copies every child it is given: a child made once per key is
// copied, instead of one made and destroyed per child.
boost::property_tree::ptree& appendEmptyChild(boost::property_tree::ptree& node,
                                              std::string const& key);

// Appends an optional attribute when it is set.
template <class Value>
void putOptionalAttribute(std::string const& name, boost::property_tree::ptree& node,
                          boost::optional<Value> const& value) {
    if (value) {
        putAttribute(name, node, *value);
    }
}

} // namespace treeBinder::detail
