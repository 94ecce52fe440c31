#include "descrParser/CommaList.hpp"

#include <boost/algorithm/string/join.hpp>

namespace veltran::options_codegen {

std::vector<std::string> splitAtCommas(std::string const& text) {
    std::vector<std::string> items;
    std::string::size_type begin = 0;
    for (auto comma = text.find(','); comma != std::string::npos; comma = text.find(',', begin)) {
        items.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    items.push_back(text.substr(begin));
    return items;
}

std::string joinQuoted(std::vector<std::string> const& items) {
    std::vector<std::string> quoted;
    for (auto const& item : items) {
        quoted.push_back("\"" + item + "\"");
    }
    return boost::algorithm::join(quoted, ", ");
}

} // namespace veltran::options_codegen
