#include "descrParser/Names.hpp"

#include "descrParser/CommaList.hpp"

#include <algorithm>
#include <boost/algorithm/string/classification.hpp>

namespace veltran::options_codegen {

std::string primaryName(std::string const& name) {
    return splitAtCommas(name).front();
}

std::string underscoreDashesAndDots(std::string text) {
    std::replace_if(text.begin(), text.end(), boost::algorithm::is_any_of("-."), '_');
    return text;
}

std::string toVarName(std::string name) {
    return underscoreDashesAndDots(primaryName(name));
}

} // namespace veltran::options_codegen
