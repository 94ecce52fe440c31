#include "descrParser/io/ElementWriting.hpp"

namespace treeBinder {

boost::property_tree::ptree dumpString(std::string const& text) {
    return boost::property_tree::ptree(text);
}

} // namespace treeBinder
