// Reads an options description exactly as the example generator does, with
// Boost's read_xml, and does nothing else: the yardstick process the
// benchmark is checked against.
//
//   options-parse-only description.xml [--time]
//
// With --time it prints the milliseconds its one read_xml took.

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    bool const timed = argc == 3 && std::string(argv[2]) == "--time";
    if (argc != 2 && !timed) {
        std::fprintf(stderr, "usage: options-parse-only description.xml [--time]\n");
        return 2;
    }
    try {
        boost::property_tree::ptree document;
        auto const start = std::chrono::steady_clock::now();
        boost::property_tree::read_xml(argv[1], document,
                                       boost::property_tree::xml_parser::trim_whitespace |
                                           boost::property_tree::xml_parser::no_comments);
        std::chrono::duration<double, std::milli> const took =
            std::chrono::steady_clock::now() - start;
        if (timed) {
            std::printf("%.3f\n", took.count());
        }
    } catch (std::exception const& error) {
        std::fprintf(stderr, "options-parse-only: %s\n", error.what());
        return 1;
    }
    return 0;
}
