#include "descrParser/CommaList.hpp"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

namespace veltran::options_codegen {

std::vector<std::string> splitAtCommas(std::string const& text) {
    std::vector<std::string> items;
    boost::algorithm::split(items, text, boost::algorithm::is_any_of(","),
                            boost::algorithm::token_compress_off);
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
