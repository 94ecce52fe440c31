#pragma once

namespace treeBinder::detail {

// The child of an element node that holds the element's attributes.
inline constexpr char attributesKey[] = "<xmlattr>";

} // namespace treeBinder::detail
