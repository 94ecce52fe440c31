#include "descrParser/io/AttributeWriting.hpp"

#include "descrParser/io/AttributesKey.hpp"

#include <boost/lexical_cast.hpp>
#include <unordered_map>

namespace treeBinder::detail {

namespace {

boost::property_tree::ptree& attributesOf(boost::property_tree::ptree& node) {
    auto const attributes = node.find(attributesKey);
    if (attributes != node.not_found()) {
        return attributes->second;
    }
    return appendEmptyChild(node, attributesKey);
}

} // namespace

boost::property_tree::ptree& appendEmptyChild(boost::property_tree::ptree& node,
                                              std::string const& key) {
    using Child = boost::property_tree::ptree::value_type;
    // The keys are the library's tags and attribute names; a caller's own
    // keys beyond these are made per child, so the store stays small.
    static std::unordered_map<std::string, Child> made;
    auto found = made.find(key);
    if (found == made.end()) {
        if (made.size() >= 512) {
            return node.push_back(Child(key, boost::property_tree::ptree()))->second;
        }
        found = made.emplace(key, Child(key, boost::property_tree::ptree())).first;
    }
    // push_back, not add_child or put: a key is not a path to split at ".".
    return node.push_back(found->second)->second;
}

void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  std::string const& value) {
    appendEmptyChild(attributesOf(node), name).data() = value;
}

void putAttribute(std::string const& name, boost::property_tree::ptree& node, bool value) {
    putAttribute(name, node, std::string(value ? "true" : "false"));
}

void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  unsigned short value) {
    putAttribute(name, node, boost::lexical_cast<std::string>(value));
}

} // namespace treeBinder::detail
