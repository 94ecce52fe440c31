/*
 * Provides a compact object model that can be read and written by the engine. Each element class
 * reads its attributes from a tree node with the static `createAttributes`, is constructed from
 * the resulting struct, and puts them back with `dumpAttributes`. The `ElementTraits`
 * specialisations add what the classes do not say themselves: names, child families and member
 * lists. They stand before the stub objects because a specialisation must be declared before the
 * first use that would instantiate the template.
 */
#pragma once

// Small element classes that exercise the reading and writing engine on its
// own: a `canvas` owning two families of polymorphic children (shapes and
// brushes, layered like an owner of two families must be), a member element
// `layer` and a text member `note`. The stubs register at load in registries
// of their own.

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/NodeClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engineTest {

using boost::property_tree::ptree;
using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

// File, line and class name end up literally in the warning for a missing required attribute, for
// example "tests/engine/Canvas.hpp:10:Attribute 'CanvasData::name' not found." Changing a value
// here means changing the expected texts of the reading tests.
constexpr treeBinder::detail::AttributeSite canvasSite{"tests/engine/Canvas.hpp", 10, "CanvasData"};
constexpr treeBinder::detail::AttributeSite circleSite{"tests/engine/Circle.hpp", 20, "Circle"};
constexpr treeBinder::detail::AttributeSite layerSite{"tests/engine/Layer.hpp", 30, "Layer"};

// Declared ahead because the two family aliases name their owner and base classes before any of
// these is defined, and `Shape` and `Brush` in turn return the aliases from `getStub`.
class ShapeOwner;
class Canvas;
class Shape;
class Brush;

using ShapeFamily = treeBinder::registration::NodeClassStub<ShapeOwner, Shape>;
using BrushFamily = treeBinder::registration::NodeClassStub<Canvas, Brush>;

class Shape {
public:
    virtual ~Shape() = default;
    virtual ShapeFamily const& getStub() const = 0;
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual BrushFamily const& getStub() const = 0;
};

class Circle : public Shape {
public:
    struct Attributes {
        std::string radius;
        boost::optional<bool> filled;
    };

    explicit Circle(Attributes const& attributes)
        : radius(attributes.radius), filled(attributes.filled) {}

    // Only `radius` passes a site, as only a required attribute can cause a warning. A missing
    // `filled` silently becomes `boost::none`.
    static Attributes createAttributes(ptree& node) {
        auto const radius = getRequiredAttribute(circleSite, "radius", node);
        auto const filled = getOptionalAttribute<bool>("filled", node);
        return {radius, filled};
    }

    // The order of these calls is the order of the attributes in the written tree. An unset
    // `filled` leaves no trace there, so absence survives a round trip.
    void dumpAttributes(ptree& node) const {
        putAttribute("radius", node, radius);
        putOptionalAttribute("filled", node, filled);
    }

    // Only declared here, since the body returns a stub object that can be defined only after this
    // class and its traits.
    ShapeFamily const& getStub() const override;

    std::string radius;
    boost::optional<bool> filled;
};

class Pen : public Brush {
public:
    struct Attributes {
        boost::optional<std::string> width;
    };

    explicit Pen(Attributes const& attributes) : width(attributes.width) {}

    static Attributes createAttributes(ptree& node) {
        return {getOptionalAttribute("width", node)};
    }

    void dumpAttributes(ptree& node) const { putOptionalAttribute("width", node, width); }

    BrushFamily const& getStub() const override;

    boost::optional<std::string> width;
};

class Layer {
public:
    struct Attributes {
        unsigned short depth;
    };

    explicit Layer(Attributes const& attributes) : depth(attributes.depth) {}

    static Attributes createAttributes(ptree& node) {
        // The text must convert to an unsigned 16-bit number: "deep" raises
        // `boost::bad_lexical_cast`, while "-1" is accepted and wraps to 65535.
        return {getRequiredAttribute<unsigned short>(layerSite, "depth", node)};
    }

    void dumpAttributes(ptree& node) const { putAttribute("depth", node, depth); }

    unsigned short depth;
    std::vector<std::string> notes;
};

// Describes one member list to the engine: the tag of its children and the access to the vector,
// mutable for filling it and const for writing it. The tag is a function-local static, so it is
// initialised on first use and the returned reference stays valid even for callers that run during
// static initialisation.
struct Layer_note {
    static std::string const& name() {
        static std::string const tag = "note";
        return tag;
    }
    static std::vector<std::string>& get(Layer& owner) { return owner.notes; }
    static std::vector<std::string> const& get(Layer const& owner) { return owner.notes; }
};

// Carries the attributes and member lists of the canvas below both family layers, so
// `CanvasData_layer` and `CanvasData_note` reach them through a plain conversion to the base
// class.
class CanvasData {
public:
    struct Attributes {
        std::string name;
        boost::optional<std::string> title;
    };

    explicit CanvasData(Attributes const& attributes)
        : name(attributes.name), title(attributes.title) {}

    static Attributes createAttributes(ptree& node) {
        auto const name = getRequiredAttribute(canvasSite, "name", node);
        auto const title = getOptionalAttribute("title", node);
        return {name, title};
    }

    void dumpAttributes(ptree& node) const {
        putAttribute("name", node, name);
        putOptionalAttribute("title", node, title);
    }

    std::string name;
    boost::optional<std::string> title;
    // Entries must not be null when the canvas is written, or the write is refused with an error
    // naming the `layer` tag.
    std::vector<std::shared_ptr<Layer>> layers;
    std::vector<std::string> notes;
};

struct CanvasData_layer {
    static std::string const& name() {
        static std::string const tag = "layer";
        return tag;
    }
    static std::vector<std::shared_ptr<Layer>>& get(CanvasData& owner) { return owner.layers; }
    static std::vector<std::shared_ptr<Layer>> const& get(CanvasData const& owner) {
        return owner.layers;
    }
};

struct CanvasData_note {
    static std::string const& name() {
        static std::string const tag = "note";
        return tag;
    }
    static std::vector<std::string>& get(CanvasData& owner) { return owner.notes; }
    static std::vector<std::string> const& get(CanvasData const& owner) { return owner.notes; }
};

class ShapeOwner
    : public veltran::options_codegen::io::AttributeDerivedOwner<ShapeOwner, CanvasData,
                                                                 ShapeFamily> {
public:
    using AttributeDerivedOwner::AttributeDerivedOwner;
};

// Inheriting the constructors through both layers lets a canvas be built directly from
// `CanvasData::Attributes`. This layer adds the brush list, which hides the shape list of the same
// name, so code that wants shapes must write `ShapeOwner::derivedChildren`.
class Canvas
    : public veltran::options_codegen::io::AttributeDerivedOwner<Canvas, ShapeOwner, BrushFamily> {
public:
    using AttributeDerivedOwner::AttributeDerivedOwner;
};

} // namespace engineTest

namespace treeBinder {

template <> struct ElementTraits<engineTest::Circle> : ElementTraitsDefaults {
    static constexpr char const* className = "engineTest::Circle";
    static constexpr char const* tag = "circle";
};

template <> struct ElementTraits<engineTest::Pen> : ElementTraitsDefaults {
    static constexpr char const* className = "engineTest::Pen";
    static constexpr char const* tag = "pen";
};

// No tag is given for this class: as a member child it gets its tag from `CanvasData_layer`.
template <> struct ElementTraits<engineTest::Layer> : ElementTraitsDefaults {
    static constexpr char const* className = "engineTest::Layer";
    using Members = MemberList<engineTest::Layer_note>;
};

// The order of both lists matters: shapes are written before brushes, then layers before notes,
// and reading reaches layers before notes as well. The tests depend on this order.
template <> struct ElementTraits<engineTest::Canvas> : ElementTraitsDefaults {
    static constexpr char const* className = "engineTest::Canvas";
    using Families = FamilyList<engineTest::ShapeFamily, engineTest::BrushFamily>;
    using Members = MemberList<engineTest::CanvasData_layer, engineTest::CanvasData_note>;
};

} // namespace treeBinder

namespace engineTest {

// As inline variables these are single objects shared by every source file that includes the
// header. Plain namespace-scope constants would exist once per file, each copy running its
// constructor and having its own address.
inline treeBinder::registration::ClassStubForConcrete<ShapeFamily, Circle> const circleStub;
inline treeBinder::registration::ClassStubForConcrete<BrushFamily, Pen> const penStub;

inline ShapeFamily const& Circle::getStub() const {
    return circleStub;
}
inline BrushFamily const& Pen::getStub() const {
    return penStub;
}

// The text naming `qualifiedName` in the remaining-content reports.
inline std::string idOf(char const* qualifiedName) {
    return treeBinder::detail::classId(qualifiedName);
}

} // namespace engineTest
