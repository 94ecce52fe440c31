#pragma once

#include <boost/optional.hpp>
#include <string>

namespace treeBinder::detail {

// The number `text` gives as boost::lexical_cast<unsigned short> reads it
// under the global locale of the moment, or none where that conversion
// fails: one optional sign ("-" negates modulo 65536), then decimal digits up
// to 65535, and, when the global locale groups digits, its thousands
// separators where its grouping places them. Every text is safe to give.
boost::optional<unsigned short> readUnsignedShort(std::string const& text);

} // namespace treeBinder::detail
