#pragma once

#include <boost/property_tree/ptree.hpp>
#include <string>
#include <utility>

namespace treeBinder {

// An element kept content that its reader did not consume.
class CreationError {};

// An attribute looked up by name is not on the element.
class AttributeNotFound {};

namespace detail {

// Where an attribute stands: the element's "<xmlattr>" child in the element,
// and the attribute in that child.
using AttributePosition =
    std::pair<boost::property_tree::ptree::iterator, boost::property_tree::ptree::iterator>;

// The first attribute called `name` of `node`; raises AttributeNotFound when
// the node has no "<xmlattr>" child or that child holds no such attribute.
AttributePosition findAttribute(std::string const& name, boost::property_tree::ptree& node);

// Removes the attribute found by findAttribute, and the "<xmlattr>" child once
// it holds no attribute any more, so that a fully read element is left empty.
void eraseAttribute(boost::property_tree::ptree& node, AttributePosition const& where);

} // namespace detail
} // namespace treeBinder
