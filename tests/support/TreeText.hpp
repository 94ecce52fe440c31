#pragma once

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace testSupport {

// The exact structure of a property tree as text, one line per node in
// sequence order, indented by depth: the key, then `= "data"` for leaves and
// for nodes with data. Unlike an XML rendering it shows where "<xmlattr>"
// stands among the children.
std::string treeText(boost::property_tree::ptree const& tree);

// Every line of `text` indented by one more level of treeText.
std::string indented(std::string const& text);

// The element `tag` of an XML text, parsed with trimmed white space and
// without comments.
boost::property_tree::ptree parseElement(std::string const& xml, std::string const& tag);

} // namespace testSupport
