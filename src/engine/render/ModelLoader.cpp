/*
 * Turns a content tree into a Model. LoadModel reads the clips first, because the names in their
 * tracks decide which parts get a node of their own. Loader then walks the parts depth first:
 * Copies expands mirror and repeat, One places a single copy, and AddShape puts its triangles into
 * the builder of the node that owns it. Nodes and builders grow together under one index. Meshes
 * are built once the walk is over, and the bounds are taken from them.
 */
#include "engine/render/ModelLoader.h"

#include "engine/base/Errors.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <set>

namespace Engine {
namespace {

using Content::Node;

// Its own inverse, so SplitPose can take a reflection off a transform and One can put it back.
const glm::mat4 reflectX = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});

// The keys a part may have, whatever its shape, and those of each shape.
const std::set<std::string, std::less<>> commonKeys{"name",   "shape",  "position", "rotation",
                                                    "scale",  "colour", "smooth",   "children",
                                                    "mirror", "repeat", "pivot"};
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> shapeKeys{
    {"box", {"size", "bevel"}},
    {"wedge", {"size"}},
    {"cylinder", {"radius", "height", "segments", "bevel"}},
    {"cone", {"radius", "height", "segments", "top"}},
    {"sphere", {"radius", "segments", "rings"}},
    {"lathe", {"profile", "segments"}},
    {"extrude", {"outline", "height", "bevel"}},
};

float Float(const Node& node) { return static_cast<float>(node.AsDouble()); }

template <int N>
glm::vec<N, float> Vector(const Node& node) {
    if (!node.IsSequence() || node.Size() != N)
        node.Fail(fmt::format("expected a list of {} numbers", N));
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i)
        out[i] = Float(node.Items()[static_cast<std::size_t>(i)]);
    return out;
}

float FloatOr(const Node& part, std::string_view key, float fallback) {
    const Node* node = part.Find(key);
    return node ? Float(*node) : fallback;
}

// Suits only segment and ring counts, since a given value must lie in 3 to 64. The fallback is not
// checked.
int IntOr(const Node& part, std::string_view key, int fallback) {
    const Node* node = part.Find(key);
    if (!node)
        return fallback;
    const std::int64_t value = node->AsInt();
    if (value < 3 || value > 64)
        node->Fail("expected a count from 3 to 64");
    return static_cast<int>(value);
}

glm::vec3 Vec3Or(const Node& part, std::string_view key, glm::vec3 fallback) {
    const Node* node = part.Find(key);
    return node ? Vector<3>(*node) : fallback;
}

// A scale is one number for all three axes, or three.
glm::vec3 Scale(const Node& part) {
    const Node* node = part.Find("scale");
    if (!node)
        return glm::vec3(1.0f);
    return node->IsScalar() ? glm::vec3(Float(*node)) : Vector<3>(*node);
}

std::vector<glm::vec2> Points(const Node& part, std::string_view key) {
    const Node& list = part.At(key);
    if (!list.IsSequence())
        list.Fail("expected a list of [a, b] points");
    std::vector<glm::vec2> points;
    for (const Node& item : list.Items())
        points.push_back(Vector<2>(item));
    return points;
}

Rgba8 Colour(const Node& part, Rgba8 inherited) {
    const Node* node = part.Find("colour");
    if (!node)
        return inherited;
    if (node->IsNull())
        part.Fail("the colour is empty; a hexadecimal colour needs quotes, as in \"#FFC531\"");
    const auto colour = ParseColour(node->Text());
    if (!colour)
        node->Fail(fmt::format("unknown colour '{}'", node->Text()));
    return *colour;
}

// A point is scaled, then turned, then moved, so the scale follows the part's own axes and leaves
// its position alone.
glm::mat4 Pose(glm::vec3 position, glm::vec3 rotationDegrees, glm::vec3 scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(EulerDegrees(rotationDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

glm::mat4 LocalPose(const Node& part) {
    return Pose(Vec3Or(part, "position", glm::vec3(0.0f)), Vec3Or(part, "rotation", glm::vec3(0.0f)),
                Scale(part));
}

void CheckKeys(const Node& part, const std::string& shape) {
    const auto found = shapeKeys.find(shape);
    if (!shape.empty() && found == shapeKeys.end())
        part.At("shape").Fail(fmt::format("unknown shape '{}'", shape));
    // For an empty shape `found` is end(), so shape.empty() must be tested before `found` is
    // dereferenced.
    for (const auto& [key, value] : part.Entries())
        if (!commonKeys.contains(key) && (shape.empty() || !found->second.contains(key)))
            value.Fail(shape.empty() ? fmt::format("unknown key '{}' in a part without a shape", key)
                                     : fmt::format("a {} has no '{}'", shape, key));
}

// Relies on CheckKeys having run: the chain has no final else, so an unknown shape would add
// nothing and raise no error. A group, whose shape is empty, passes through in the same way.
void AddShape(MeshBuilder& builder, const Node& part, const std::string& shape) {
    // Shapes that take neither key ignore these defaults. The sphere reads its segments again
    // because its default is 10, not 12.
    const float bevel = FloatOr(part, "bevel", 0.0f);
    const int segments = IntOr(part, "segments", 12);
    if (shape == "box")
        builder.Box(Vec3Or(part, "size", glm::vec3(1.0f)), bevel);
    else if (shape == "wedge")
        builder.Wedge(Vec3Or(part, "size", glm::vec3(1.0f)));
    else if (shape == "cylinder")
        builder.Cylinder(FloatOr(part, "radius", 0.5f), FloatOr(part, "height", 1.0f), segments, bevel);
    else if (shape == "cone")
        builder.Cone(FloatOr(part, "radius", 0.5f), FloatOr(part, "height", 1.0f), segments,
                     FloatOr(part, "top", 0.0f));
    else if (shape == "sphere")
        builder.Sphere(FloatOr(part, "radius", 0.5f), IntOr(part, "segments", 10), IntOr(part, "rings", 6));
    else if (shape == "lathe")
        builder.Lathe(Points(part, "profile"), segments);
    else if (shape == "extrude")
        builder.Extrude(Points(part, "outline"), FloatOr(part, "height", 1.0f), bevel);
}

// Splits a transform into a pose; a mirroring one is split as pose * reflectX.
struct Split {
    glm::vec3 position, scale;
    glm::quat rotation;
    bool reflected;
};

// The column lengths give the scale, and dividing by them leaves the axes of the rotation: a first
// column of (0, 0, -2) yields scale.x = 2 and the axis (0, 0, -1).
Split SplitPose(glm::mat4 m) {
    // A negative determinant means a mirroring, which a quaternion can't hold. Multiplying by
    // reflectX on the right flips the first column and leaves a true rotation. Mirroring two axes,
    // as in scale (-1, -1, 1), has a positive determinant and comes out as a half turn about z.
    const bool reflected = glm::determinant(glm::mat3(m)) < 0.0f;
    if (reflected)
        m = m * reflectX;
    const glm::mat3 basis{m};
    const glm::vec3 scale{glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    const glm::mat3 rotation{basis[0] / scale.x, basis[1] / scale.y, basis[2] / scale.z};
    return {glm::vec3(m[3]), scale, glm::quat_cast(rotation), reflected};
}

// builders[i] collects the triangles of model.nodes[i], so the two lists must grow in step. Load
// moves the model out, so a Loader serves for one call.
class Loader {
public:
    explicit Loader(std::set<std::string, std::less<>> animated) : animated(std::move(animated)) {}

    Model Load(const Node& parts) {
        model.nodes.push_back({});
        builders.emplace_back();
        Parts(parts, glm::mat4(1.0f), 0, Rgba8{}, "");
        // A builder can gain triangles until the walk ends, because later siblings may share its
        // owner. A node without triangles keeps a null mesh.
        for (std::size_t i = 0; i < builders.size(); ++i)
            if (builders[i].TriangleCount() > 0)
                model.nodes[i].mesh = std::make_shared<const Mesh>(builders[i].Build());
        model.bounds = BoundsAtRest();
        return std::move(model);
    }

private:
    // `chain` leads from the list's space to that of the node `owner`, not to the model's, and
    // starts afresh at each pivot. `suffix` tells the copies of the enclosing parts apart.
    void Parts(const Node& list, const glm::mat4& chain, int owner, Rgba8 colour, const std::string& suffix) {
        if (!list.IsSequence())
            list.Fail("expected a list of parts");
        for (const Node& part : list.Items())
            Copies(part, chain, owner, colour, suffix);
    }

    // A part once, or once for each of its mirror and repeat copies.
    void Copies(const Node& part, const glm::mat4& chain, int owner, Rgba8 colour,
                const std::string& suffix) {
        if (!part.IsMapping())
            part.Fail("expected a part: a mapping with a shape or children");
        int count = 1;
        glm::mat4 step(1.0f);
        if (const Node* repeat = part.Find("repeat")) {
            count = static_cast<int>(repeat->At("count").AsInt());
            if (count < 1 || count > 1000)
                repeat->At("count").Fail("expected a count from 1 to 1000");
            step = Pose(Vec3Or(*repeat, "offset", glm::vec3(0.0f)),
                        Vec3Or(*repeat, "rotate", glm::vec3(0.0f)), glm::vec3(1.0f));
        }
        bool mirror = false;
        if (const Node* axis = part.Find("mirror")) {
            if (axis->Text() != "x")
                axis->Fail("only 'mirror: x' is known");
            mirror = true;
        }
        glm::mat4 offset(1.0f);
        // The offset acts outside the part's own pose, along its parent's axes. A count of 3 with
        // offset (2, 0, 0) shifts the copies by 0, 2 and 4; a count of 6 with rotate (0, 60, 0)
        // makes a ring around the parent's y axis.
        for (int i = 0; i < count; ++i, offset = step * offset) {
            // With a count of 2 and a mirror, 'leg' gives leg, leg.mirror, leg.1 and leg.1.mirror.
            // Children inherit the suffix and add their own to it.
            const std::string index = i == 0 ? "" : fmt::format(".{}", i);
            One(part, chain * offset, owner, colour, suffix + index);
            // The reflection comes after the offset, so the whole row is mirrored across the
            // parent's x = 0 plane and not each copy in its place.
            if (mirror)
                One(part, chain * reflectX * offset, owner, colour, suffix + index + ".mirror");
        }
    }

    // A plain part is baked into its owner's mesh with its full pose. A pivot hands that pose to a
    // new node and restarts the frame, so its triangles and children are relative to the node and
    // follow it when a clip moves it.
    void One(const Node& part, const glm::mat4& chain, int owner, Rgba8 inherited,
             const std::string& suffix) {
        const Node* shapeNode = part.Find("shape");
        const std::string shape = shapeNode ? shapeNode->Text() : "";
        CheckKeys(part, shape);
        const Rgba8 colour = Colour(part, inherited);
        const glm::mat4 pose = chain * LocalPose(part);
        glm::mat4 frame = pose;
        if (IsPivot(part, suffix)) {
            owner = AddNode(part, owner, pose, suffix);
            // AddNode stores a mirroring pose without its reflection, so the frame puts it into
            // the vertices instead: the node's pose times reflectX is the full pose again.
            frame = SplitPose(pose).reflected ? reflectX : glm::mat4(1.0f);
        }
        // Take this reference after AddNode and don't use it once the children are visited: both
        // can grow the vector and leave it dangling.
        MeshBuilder& builder = builders[static_cast<std::size_t>(owner)];
        // The builder keeps its settings between shapes, so each part sets all three. Unlike the
        // colour, smoothing is not inherited.
        builder.SetColour(colour);
        builder.SetTransform(frame);
        const Node* smooth = part.Find("smooth");
        builder.SetSmooth(smooth && smooth->AsBool());
        AddShape(builder, part, shape);
        if (const Node* children = part.Find("children"))
            Parts(*children, frame, owner, colour, suffix);
    }

    // A track naming the bare 'leg' makes each copy a pivot, while 'leg.mirror' does so for that
    // copy alone. A part that a clip names is a pivot even with 'pivot: false'.
    bool IsPivot(const Node& part, const std::string& suffix) const {
        const Node* pivot = part.Find("pivot");
        if (pivot && pivot->AsBool())
            return true;
        const Node* name = part.Find("name");
        return name && (animated.contains(name->Text()) || animated.contains(name->Text() + suffix));
    }

    // The owner is already in the list when a node is appended, which gives the parents-first
    // order that BoundsAtRest and PoseModel need to work in one pass.
    int AddNode(const Node& part, int owner, const glm::mat4& pose, const std::string& suffix) {
        const Node* nameNode = part.Find("name");
        if (!nameNode)
            part.Fail("a pivot needs a name");
        const std::string name = nameNode->Text() + suffix;
        // Tracks find nodes by name, so these must be unique. Parts merged into a mesh are not
        // compared.
        if (model.FindNode(name) >= 0)
            nameNode->Fail(fmt::format("a second part is called '{}'", name));
        const Split split = SplitPose(pose);
        model.nodes.push_back({name, owner, split.position, split.rotation, split.scale, nullptr});
        builders.emplace_back();
        return static_cast<int>(model.nodes.size() - 1);
    }

    Bounds BoundsAtRest() const {
        std::vector<glm::mat4> world(model.nodes.size(), glm::mat4(1.0f));
        Bounds bounds;
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const ModelNode& node = model.nodes[i];
            if (node.parent >= 0)
                world[i] = world[static_cast<std::size_t>(node.parent)] *
                           glm::translate(glm::mat4(1.0f), node.position) * glm::mat4_cast(node.rotation) *
                           glm::scale(glm::mat4(1.0f), node.scale);
            if (node.mesh)
                bounds.Include(node.mesh->bounds.Transformed(world[i]));
        }
        return bounds;
    }

    std::set<std::string, std::less<>> animated;
    Model model;
    std::vector<MeshBuilder> builders; // one for each node
};

ModelProperty Property(const Node& key) {
    const std::string& text = key.Text();
    if (text == "position")
        return ModelProperty::Position;
    if (text == "rotation")
        return ModelProperty::Rotation;
    if (text == "scale")
        return ModelProperty::Scale;
    key.Fail(fmt::format("unknown property '{}'; expected position, rotation or scale", text));
}

ModelTrack Track(const std::string& part, const std::string& property, const Node& keys) {
    if (!keys.IsMapping())
        keys.Fail("expected keys as 'seconds: [x, y, z]'");
    // Mapping keys are plain strings, so they are wrapped as scalars with a location for errors to
    // point to.
    ModelTrack track{part, Property(Node::MakeScalar(property, keys.GetLocation())), {}};
    for (const auto& [time, value] : keys.Entries()) {
        const float seconds = Float(Node::MakeScalar(time, value.GetLocation()));
        // Times are compared as numbers, so the keys '1' and '1.0' clash although their texts
        // differ.
        for (const ModelKey& key : track.keys)
            if (key.time == seconds)
                value.Fail(fmt::format("a second key at {} s", time));
        track.keys.push_back({seconds, Vector<3>(value)});
    }
    // Keys may be written in any order, but Sample and the length worked out in Clip need them
    // sorted.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const ModelKey& a, const ModelKey& b) { return a.time < b.time; });
    return track;
}

ModelClip Clip(const std::string& name, const Node& node) {
    if (!node.IsMapping())
        node.Fail("expected a clip: length, loop and parts");
    ModelClip clip{name, 0.0f, true, {}};
    for (const auto& [part, properties] : node.At("parts").Entries()) {
        if (!properties.IsMapping())
            properties.Fail("expected properties of the part: position, rotation or scale");
        for (const auto& [property, keys] : properties.Entries())
            clip.tracks.push_back(Track(part, property, keys));
    }
    // The default length is the latest key of any track: tracks that end at 0.8 s and 1.2 s give
    // 1.2. A 'length' in the clip replaces it, even when shorter.
    for (const ModelTrack& track : clip.tracks)
        clip.length = std::max(clip.length, track.keys.empty() ? 0.0f : track.keys.back().time);
    clip.length = FloatOr(node, "length", clip.length);
    if (const Node* loop = node.Find("loop"))
        clip.loop = loop->AsBool();
    for (const auto& [key, value] : node.Entries())
        if (key != "length" && key != "loop" && key != "parts")
            value.Fail(fmt::format("unknown key '{}' in a clip", key));
    return clip;
}

} // namespace

Model LoadModel(const Node& root) {
    if (!root.IsMapping())
        root.Fail("expected a model: a mapping with parts");
    std::vector<ModelClip> clips;
    std::set<std::string, std::less<>> animated;
    if (const Node* list = root.Find("clips")) {
        if (!list->IsMapping())
            list->Fail("expected clips by name");
        for (const auto& [name, clip] : list->Entries())
            clips.push_back(Clip(name, clip));
    }
    // This set must be complete before the parts load: a part neither named here nor marked as a
    // pivot is merged into its owner and can't move on its own.
    for (const ModelClip& clip : clips)
        for (const ModelTrack& track : clip.tracks)
            animated.insert(track.part);
    for (const auto& [key, value] : root.Entries())
        if (key != "parts" && key != "clips")
            value.Fail(fmt::format("unknown key '{}' in a model", key));
    Model model = Loader(animated).Load(root.At("parts"));
    // A track must name a node in full, copy suffix included. ApplyClip skips names it can't find,
    // so a misspelt one would otherwise go unnoticed.
    for (const ModelClip& clip : clips)
        for (const ModelTrack& track : clip.tracks)
            if (model.FindNode(track.part) < 0)
                root.At("clips").Fail(
                    fmt::format("clip '{}' moves '{}', which is no part", clip.name, track.part));
    model.clips = std::move(clips);
    return model;
}

} // namespace Engine
