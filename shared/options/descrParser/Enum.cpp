#include "descrParser/Enum.hpp"

namespace veltran::options_codegen {

Enum::Enum(std::string const& name, bool caseSensitive,
           std::vector<std::shared_ptr<Literal>> const& literals,
           std::vector<std::string> const& comments)
    : name(name), caseSensitive(caseSensitive), literals(literals), comments(comments) {}

} // namespace veltran::options_codegen
