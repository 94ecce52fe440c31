/*
 * Renders property trees as indented text for comparison and extracts one element from an XML
 * text.
 */
#include "support/TreeText.hpp"

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

namespace testSupport {

namespace {

void writeChildren(std::ostream& out, boost::property_tree::ptree const& tree, int depth) {
    for (auto const& [key, child] : tree) {
        out << std::string(2 * depth, ' ') << key;
        // A node with children but no data shows its key alone, while an empty leaf still shows an
        // empty pair of quotes.
        if (child.empty() || !child.data().empty()) {
            out << " = \"" << child.data() << "\"";
        }
        out << "\n";
        writeChildren(out, child, depth + 1);
    }
}

} // namespace

std::string treeText(boost::property_tree::ptree const& tree) {
    std::ostringstream out;
    // The root has no key, so its data gets a line of its own, or none when empty.
    if (!tree.data().empty()) {
        out << "= \"" << tree.data() << "\"\n";
    }
    writeChildren(out, tree, 0);
    return out.str();
}

std::string indented(std::string const& text) {
    std::istringstream in(text);
    std::string result;
    // The last line gains a newline even if the text had none; an empty text stays empty.
    for (std::string line; std::getline(in, line);) {
        result += "  " + line + "\n";
    }
    return result;
}

boost::property_tree::ptree parseElement(std::string const& xml, std::string const& tag) {
    std::istringstream in(xml);
    boost::property_tree::ptree document;
    boost::property_tree::read_xml(in, document,
                                   boost::property_tree::xml_parser::trim_whitespace |
                                       boost::property_tree::xml_parser::no_comments);
    // Throws if there is no such element. A dot in tag would act as a path separator.
    return document.get_child(tag);
}

} // namespace testSupport
