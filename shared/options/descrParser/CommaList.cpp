/*
 * Converts between a comma list and its items, and writes items as quoted C++ literals. The
 * joining function only runs the appending one on an empty text, so the quoting format is set in
 * one place.
 */
#include "descrParser/CommaList.hpp"

namespace veltran::options_codegen {

std::vector<std::string> splitAtCommas(std::string const& text) {
    std::vector<std::string> items;
    std::string::size_type begin = 0;
    for (auto comma = text.find(','); comma != std::string::npos; comma = text.find(',', begin)) {
        items.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    // The rest after the last comma is stored even when empty: "a,,b" gives "a", "", "b", and "a,"
    // gives "a", "".
    items.push_back(text.substr(begin));
    return items;
}

std::string joinQuoted(std::vector<std::string> const& items) {
    std::string text;
    appendQuoted(text, items);
    return text;
}

void appendQuoted(std::string& out, std::vector<std::string> const& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        out += index > 0 ? ", \"" : "\"";
        out += items[index];
        out += '"';
    }
}

} // namespace veltran::options_codegen
