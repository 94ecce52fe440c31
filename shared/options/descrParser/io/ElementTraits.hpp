#pragma once

namespace treeBinder {

// The families of polymorphic children an element owns, each named by the
// stub class of its registry (NodeClassStub<Owner, Base>), in reading order.
template <class... Families> struct FamilyList {};

// The member accessor classes of an element, in declaration order.
template <class... Accessors> struct MemberList {};

// What the reader and the writer know of one element class. Each element class
// supplies a specialisation deriving from ElementTraitsDefaults, with
// - `className`: the class's fully qualified name, for the reports;
// - `Families` and `Members`, where it has any;
// - `familiesAfterMembers`, where its polymorphic children are written last;
// - `tag`, where a stub registers the class under its element tag.
template <class IoClass> struct ElementTraits;

struct ElementTraitsDefaults {
    using Families = FamilyList<>;
    using Members = MemberList<>;
    static constexpr bool familiesAfterMembers = false;
};

} // namespace treeBinder
