// Reads a description through the installed headers and library, and asks the
// model of the built-in group for its generated names.
#include "descrParser/Group.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"

#include <boost/property_tree/xml_parser.hpp>
#include <iostream>
#include <sstream>

int main() {
    namespace codegen = veltran::options_codegen;

    std::istringstream text(R"(<description><group name="G" exportPrefix="P"/></description>)");
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(text, tree, boost::property_tree::xml_parser::no_comments);
    auto const description =
        treeBinder::create<codegen::io::OptionsDescription>(tree.get_child("description"));
    boost::property_tree::write_xml(std::cout, description->dump());
    std::cout << "\n" << codegen::Group::getInstance("BaseGroup")->path() << "\n";
    return 0;
}
