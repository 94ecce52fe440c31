#include "descrParser/CommaList.hpp"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

namespace veltran::options_codegen {

std::vector<std::string> splitAtCommas(std::string const& text) {
    std::vector<std::string> items;
    boost::algorithm::split(items, text, boost::algorithm::is_any_of(","),
                            boost::algorithm::token_compress_off);
    return items;
}

} // namespace veltran::options_codegen
