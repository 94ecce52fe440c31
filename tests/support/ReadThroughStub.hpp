#pragma once

#include "descrParser/registration/Dictionary.hpp"
#include "support/TreeText.hpp"

#include <memory>
#include <string>

namespace testSupport {

// Reads the element `tag` of `xml` through the stub registered under its tag
// in the registry of `Family`, as the reader of its owner does.
template <class Family>
std::shared_ptr<typename Family::Element> readThroughStub(std::string const& xml,
                                                          std::string const& tag) {
    auto node = parseElement(xml, tag);
    return veltran::util::Dictionary<std::string, Family>::instances().at(tag)->create(node);
}

} // namespace testSupport
