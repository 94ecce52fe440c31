#pragma once

#include <memory>
#include <vector>

namespace veltran::options_codegen {

class Group;

// The model of one options description: its groups in document order.
class OptionsDescription {
public:
    explicit OptionsDescription(std::vector<std::shared_ptr<Group>> const& groups);

    // Every enum learns its declaring group.
    void connectGroups() const;
    // Every option gets a type and resolves it; the first resolution creates
    // the built-in types.
    void link() const;

    std::vector<std::shared_ptr<Group>> groups;
};

} // namespace veltran::options_codegen
