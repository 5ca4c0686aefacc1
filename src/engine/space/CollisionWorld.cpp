/*
 * Keeps posed boxes, spheres and capsules, answers casts against them, and reports movers that
 * enter, stay in or leave triggers. The geometry works on cores, which CoreOf makes from a shape:
 * a box, or a segment grown by a radius. Shapes sit in reusable slots named by index and
 * generation, so an old handle does not match a slot's next shape. Casts read the current entries
 * at once, while trigger events come out of Step, which compares the overlapping pairs with those
 * of the step before. Removing or deactivating a shape queues its exits for the next Step.
 */
#include "engine/space/CollisionWorld.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {

namespace {

constexpr float Contact = 1e-4f; // metres: a sweep this close counts as touching
// The most advances a sweep makes towards one target; if it has not come within Contact by then,
// it gives no hit for that target.
constexpr int SweepSteps = 64;

// A shape as a core (a point, a segment or a box) grown by a radius.
struct Core {
    // Decides which fields count: a box uses centre, halfExtents and rotation and keeps radius 0,
    // the others use a, b and radius.
    bool box = false;
    glm::vec3 a{0.0f}, b{0.0f}; // segment ends; equal for a sphere
    float radius = 0.0f;
    glm::vec3 centre{0.0f}, halfExtents{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

Core CoreOf(const Shape& s) {
    Core core;
    core.centre = s.position;
    core.rotation = s.rotation;
    if (s.kind == ShapeKind::Box) {
        core.box = true;
        core.halfExtents = glm::abs(s.halfExtents);
        return core;
    }
    core.radius = s.radius;
    // The height includes both round ends: height 2 with radius 0.5 leaves a core reaching 0.5
    // each way from the centre along the local y axis. A height below twice the radius gives a
    // zero core, which is a sphere.
    float half = s.kind == ShapeKind::Capsule ? std::max(s.height * 0.5f - s.radius, 0.0f) : 0.0f;
    glm::vec3 axis = s.rotation * glm::vec3(0.0f, half, 0.0f);
    core.a = s.position - axis;
    core.b = s.position + axis;
    return core;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = b - a;
    float dd = glm::dot(d, d);
    // The parameter is clamped so the point stays on the segment; a segment of no length, as for a
    // sphere, yields its single point.
    float t = dd > 0.0f ? std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f) : 0.0f;
    return a + d * t;
}

glm::vec3 ClosestOnBox(const Core& box, const glm::vec3& p) {
    // In the box's own frame the closest point is a plain clamp for each axis. A point already
    // inside comes back as itself.
    glm::vec3 local = glm::inverse(box.rotation) * (p - box.centre);
    return box.centre + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

// Closest points of two segments (after the standard clamped solution of the two line parameters).
std::pair<glm::vec3, glm::vec3> SegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                               const glm::vec3& q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float tiny = 1e-12f;
    // Squared lengths this small mark a segment as a point, which keeps the divisions below away
    // from zero. Spheres take these branches.
    if (a <= tiny && e <= tiny) {
        return {p1, p2};
    }
    if (a <= tiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= tiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the steps below
            // find the matching t.
            s = denom > tiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t falls off the second segment it is set to that end and s is solved again for
            // it. For (0,0,0) to (4,0,0) against (1,0,2) to (1,0,6), t comes out as -0.5, becomes
            // 0, and s is 0.25: the points (1,0,0) and (1,0,2), 2 apart.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

// Closest points of a segment and a box. The distance along the segment is convex, so a golden-section
// search finds its minimum.
std::pair<glm::vec3, glm::vec3> SegmentBox(const glm::vec3& a, const glm::vec3& b, const Core& box) {
    auto gap = [&](float t) {
        glm::vec3 p = a + (b - a) * t;
        return glm::distance(p, ClosestOnBox(box, p));
    };
    // With the golden ratio one of the two inner samples lands where the next round needs it, so
    // each round evaluates only one new gap. After 40 rounds the interval is about 4e-9 of the
    // segment.
    constexpr float ratio = 0.6180340f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    float f1 = gap(x1), f2 = gap(x2);
    for (int i = 0; i < 40; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = gap(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = gap(x2);
        }
    }
    float best = 0.5f * (lo + hi);
    for (float end : {0.0f, 1.0f}) { // the search never evaluates the ends themselves
        if (gap(end) < gap(best)) {
            best = end;
        }
    }
    glm::vec3 p = a + (b - a) * best;
    return {p, ClosestOnBox(box, p)};
}

// Separating-axis test of two boxes.
bool BoxesOverlap(const Core& x, const Core& y) {
    glm::mat3 ra = glm::mat3_cast(x.rotation), rb = glm::mat3_cast(y.rotation);
    // Three face axes from each box and the nine cross products of their edges; two boxes are
    // apart exactly when one of these separates them.
    std::array<glm::vec3, 15> axes;
    for (int i = 0; i < 3; ++i) {
        axes[i] = glm::column(ra, i);
        axes[3 + i] = glm::column(rb, i);
        for (int j = 0; j < 3; ++j) {
            axes[6 + i * 3 + j] = glm::cross(glm::column(ra, i), glm::column(rb, j));
        }
    }
    glm::vec3 between = y.centre - x.centre;
    for (const glm::vec3& axis : axes) {
        if (glm::dot(axis, axis) < 1e-10f) {
            continue; // parallel edges: covered by the face axes
        }
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // The sum of both boxes' half-widths along the axis. The axis need not have unit
            // length, since the centre distance below is scaled by the same factor.
            reach += x.halfExtents[i] * std::abs(glm::dot(glm::column(ra, i), axis)) +
                     y.halfExtents[i] * std::abs(glm::dot(glm::column(rb, i), axis));
        }
        // Boxes that just touch count as overlapping: two aligned boxes of half-extent 1 have
        // reach 2 on x, so centres 2 apart overlap and 2.1 apart do not.
        if (std::abs(glm::dot(between, axis)) > reach) {
            return false;
        }
    }
    return true;
}

// Closest points of the cores of a segment-like shape and any shape, and the gap between the shapes.
struct Gap {
    // Points on the cores, not on the surfaces; the radii enter only into distance, which is
    // negative when the shapes overlap.
    glm::vec3 onMoving, onTarget;
    float distance;
};

// The moving core must not be a box, because only its segment ends and radius are read. The target
// may be either kind.
Gap SegmentGap(const Core& moving, const Core& target) {
    auto [p, q] = target.box ? SegmentBox(moving.a, moving.b, target)
                             : SegmentSegment(moving.a, moving.b, target.a, target.b);
    return {p, q, glm::distance(p, q) - moving.radius - target.radius};
}

bool Overlap(const Core& x, const Core& y) {
    if (x.box && y.box) {
        return BoxesOverlap(x, y);
    }
    // The box, if there is one, goes second, where SegmentGap accepts it; the gap is the same
    // either way round.
    return x.box ? SegmentGap(y, x).distance <= 0.0f : SegmentGap(x, y).distance <= 0.0f;
}

// The surface itself counts as inside.
bool Inside(const Core& core, const glm::vec3& p) {
    if (core.box) {
        glm::vec3 local = glm::inverse(core.rotation) * (p - core.centre);
        return glm::all(glm::lessThanEqual(glm::abs(local), core.halfExtents));
    }
    return glm::distance(p, ClosestOnSegment(p, core.a, core.b)) <= core.radius;
}

struct RayResult {
    // Distance along the ray, which holds because the ray directions passed in have unit length.
    float t;
    glm::vec3 normal;
};

// Solves for the nearer crossing with a unit direction. From the origin along x towards a sphere
// of radius 1 at x = 5, b is -5, k is 24 and disc is 1, so t is 4 and the normal points back along
// -x.
std::optional<RayResult> RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
    glm::vec3 m = o - c;
    float b = glm::dot(m, d), k = glm::dot(m, m) - r * r;
    float disc = b * b - k;
    if (disc < 0.0f) {
        return std::nullopt;
    }
    float t = -b - std::sqrt(disc);
    // A negative near root means the sphere lies behind the origin or the origin is inside it;
    // both count as a miss.
    if (t < 0.0f) {
        return std::nullopt;
    }
    return RayResult{t, glm::normalize(o + d * t - c)};
}

// The first contact with a capsule is the nearest of its two end spheres and its cylindrical side.
// A sphere's core has equal ends, so only the sphere tests matter for it.
std::optional<RayResult> RayCapsule(const glm::vec3& o, const glm::vec3& n, const Core& core) {
    std::optional<RayResult> best = RaySphere(o, n, core.a, core.radius);
    auto keep = [&](std::optional<RayResult> hit) {
        if (hit && (!best || hit->t < best->t)) {
            best = hit;
        }
    };
    keep(RaySphere(o, n, core.b, core.radius));
    glm::vec3 d = core.b - core.a, m = o - core.a;
    float dd = glm::dot(d, d), nd = glm::dot(n, d), md = glm::dot(m, d), mn = glm::dot(m, n);
    float a = dd - nd * nd, k = glm::dot(m, m) - core.radius * core.radius;
    // With the ray parallel to the axis the side equation has no usable quadratic term, and only
    // the round ends can be struck first.
    if (dd > 0.0f && a > 1e-9f) {
        float c = dd * k - md * md, b = dd * mn - nd * md;
        float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            // Position along the axis scaled by dd, so 0 to dd spans the core. Hits beyond it are
            // on the endless cylinder but not on the capsule, and the end spheres cover those
            // parts.
            float along = md + t * nd;
            if (t >= 0.0f && along >= 0.0f && along <= dd) {
                glm::vec3 p = o + n * t;
                keep(RayResult{t, glm::normalize(p - (core.a + d * (along / dd)))});
            }
        }
    }
    return best;
}

// Clips the ray against the three pairs of faces in the box's own frame: it hits if the latest
// entry comes no later than the earliest exit. With half-extents 1 and a start at x = -3 heading
// along +x, the ray enters at 2 and leaves at 4.
std::optional<RayResult> RayBox(const glm::vec3& o, const glm::vec3& n, const Core& box) {
    glm::quat inverse = glm::inverse(box.rotation);
    glm::vec3 lo = inverse * (o - box.centre), ln = inverse * n;
    // Starting at 0 rejects boxes behind the origin, since their exit is negative and falls below
    // enter.
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces, the ray either misses altogether or is not limited by
        // them, and the division is avoided.
        if (std::abs(ln[i]) < 1e-12f) {
            if (std::abs(lo[i]) > box.halfExtents[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-box.halfExtents[i] - lo[i]) / ln[i], t2 = (box.halfExtents[i] - lo[i]) / ln[i];
        // Heading in the positive direction, the ray enters through the negative face, whose
        // normal is -1; the swap below covers the opposite heading.
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t2);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    if (axis < 0) {
        return std::nullopt; // starts inside
    }
    glm::vec3 normal{0.0f};
    normal[axis] = side;
    return RayResult{enter, box.rotation * normal};
}

// Scales the direction to unit length, so cast distances are in world units whatever length the
// caller passes: (0, 0, 5) becomes (0, 0, 1).
glm::vec3 Direction(const glm::vec3& direction) {
    float length = glm::length(direction);
    // The negated comparison also catches NaN, which would pass a plain test for zero.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        throw ArgumentError("cast direction must be a non-zero vector");
    }
    return direction / length;
}

void SortByDistance(std::vector<CastHit>& hits) {
    // The stable sort keeps hits at equal distance in slot order, so the front hit does not depend
    // on the sort's internals.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const CastHit& a, const CastHit& b) { return a.distance < b.distance; });
}

Aabb BoundsOf(const Shape& shape) {
    Core core = CoreOf(shape);
    if (core.box) {
        glm::mat3 r = glm::mat3_cast(core.rotation);
        glm::vec3 reach{0.0f};
        for (int i = 0; i < 3; ++i) {
            // Each rotated axis adds its absolute share to every world direction. A cube of
            // half-extent 1 turned 45 degrees about y reaches about 1.41 in x and z and 1 in y.
            reach += glm::abs(glm::column(r, i)) * core.halfExtents[i];
        }
        return {core.centre - reach, core.centre + reach};
    }
    return {glm::min(core.a, core.b) - glm::vec3(core.radius),
            glm::max(core.a, core.b) + glm::vec3(core.radius)};
}

bool Touch(const Aabb& x, const Aabb& y) {
    return glm::all(glm::lessThanEqual(x.min, y.max)) && glm::all(glm::lessThanEqual(y.min, x.max));
}

} // namespace

Shape Shape::Box(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.position = centre;
    s.halfExtents = halfExtents;
    s.rotation = rotation;
    return s;
}

Shape Shape::Sphere(const glm::vec3& centre, float radius) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.position = centre;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(const glm::vec3& centre, float radius, float height, const glm::quat& rotation) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.position = centre;
    s.radius = radius;
    s.height = height;
    s.rotation = rotation;
    return s;
}

ShapeHandle CollisionWorld::Add(const Shape& shape, int layer, std::uint64_t owner, ShapeRole role) {
    // Eligible shifts a 32-bit one by the layer, so the value must stay within 0 to 31.
    if (layer < 0 || layer > 31) {
        throw ArgumentError("collision layer must be 0 to 31");
    }
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    Entry& e = entries[index];
    e.shape = shape;
    e.bounds = BoundsOf(shape);
    e.owner = owner;
    // A new generation for each use of the slot is what makes handles to its earlier shape fail in
    // Contains.
    e.generation += 1;
    e.layer = layer;
    e.role = role;
    e.active = true;
    e.alive = true;
    return {index, e.generation};
}

// A stale handle is ignored here, whereas the accessors that go through Find throw.
void CollisionWorld::Remove(ShapeHandle handle) {
    if (!Contains(handle)) {
        return;
    }
    // Must run while the slot still holds this shape, because the exit events take its generation
    // and owner from the entry.
    ExitPairsOf(handle.index);
    entries[handle.index].alive = false;
    freeSlots.push_back(handle.index);
}

bool CollisionWorld::Contains(ShapeHandle handle) const {
    // The index is checked first because the other tests read the entry. A removed shape keeps its
    // slot, so alive is tested as well as the generation.
    return handle.index < entries.size() && entries[handle.index].alive &&
           entries[handle.index].generation == handle.generation;
}

const CollisionWorld::Entry& CollisionWorld::Find(ShapeHandle handle) const {
    if (!Contains(handle)) {
        throw KeyNotFoundError("no such collision shape");
    }
    return entries[handle.index];
}

CollisionWorld::Entry& CollisionWorld::Find(ShapeHandle handle) {
    return const_cast<Entry&>(static_cast<const CollisionWorld*>(this)->Find(handle));
}

ShapeHandle CollisionWorld::HandleOf(std::uint32_t index) const { return {index, entries[index].generation}; }

void CollisionWorld::SetActive(ShapeHandle handle, bool active) {
    Entry& e = Find(handle);
    if (e.active && !active) {
        // Dropping the pairs now means that a shape switched off and on again between two steps
        // gets an Exit and, if it still overlaps, a new Enter.
        ExitPairsOf(handle.index);
    }
    e.active = active;
}

bool CollisionWorld::IsActive(ShapeHandle handle) const { return Find(handle).active; }

void CollisionWorld::SetPose(ShapeHandle handle, const glm::vec3& position, const glm::quat& rotation) {
    Entry& e = Find(handle);
    e.shape.position = position;
    e.shape.rotation = rotation;
    // Step rejects pairs by these stored bounds before the exact test, so they must follow each
    // change of pose or they would hide real overlaps.
    e.bounds = BoundsOf(e.shape);
}

// Replaces the geometry and pose but keeps the handle, layer, role and owner. Trigger pairs are
// left alone until the next Step judges the new shape.
void CollisionWorld::SetShape(ShapeHandle handle, const Shape& shape) {
    Entry& e = Find(handle);
    e.shape = shape;
    e.bounds = BoundsOf(shape);
}

const Shape& CollisionWorld::GetShape(ShapeHandle handle) const { return Find(handle).shape; }

int CollisionWorld::Layer(ShapeHandle handle) const { return Find(handle).layer; }

std::uint64_t CollisionWorld::Owner(ShapeHandle handle) const { return Find(handle).owner; }

ShapeRole CollisionWorld::Role(ShapeHandle handle) const { return Find(handle).role; }

Aabb CollisionWorld::Bounds(ShapeHandle handle) const { return Find(handle).bounds; }

glm::vec3 CollisionWorld::ClosestPoint(ShapeHandle handle, const glm::vec3& point) const {
    Core core = CoreOf(Find(handle).shape);
    if (core.box) {
        return ClosestOnBox(core, point);
    }
    glm::vec3 axis = ClosestOnSegment(point, core.a, core.b);
    glm::vec3 out = point - axis;
    float length = glm::length(out);
    // Shapes are solid, so a point inside is its own closest point; this also covers a point on
    // the core, where length is 0. For a sphere of radius 1 at the origin, (3,0,0) gives (1,0,0).
    return length <= core.radius ? point : axis + out * (core.radius / length);
}

// Removed shapes stay in the entries until their slot is reused, so the alive test is needed
// before the others mean anything. Triggers are found only when the filter asks for them.
bool CollisionWorld::Eligible(const Entry& e, const CastFilter& filter) const {
    return e.alive && e.active && (filter.layerMask & (1u << e.layer)) != 0 &&
           (filter.triggers || e.role != ShapeRole::Trigger);
}

// Gives at most one hit for each shape, the point where the ray enters it, nearest first.
std::vector<CastHit> CollisionWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, CastFilter filter) const {
    glm::vec3 n = Direction(direction);
    std::vector<CastHit> hits;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (!Eligible(e, filter)) {
            continue;
        }
        Core core = CoreOf(e.shape);
        // A ray starting within or on a shape ignores it. RayCapsule relies on this: from inside a
        // capsule it could report an end sphere's surface that lies within the capsule.
        if (Inside(core, origin)) {
            continue;
        }
        std::optional<RayResult> hit = core.box ? RayBox(origin, n, core) : RayCapsule(origin, n, core);
        if (hit && hit->t <= maxDistance) {
            hits.push_back({HandleOf(i), e.owner, origin + n * hit->t, hit->normal, hit->t});
        }
    }
    SortByDistance(hits);
    return hits;
}

std::optional<CastHit> CollisionWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                               float maxDistance, CastFilter filter) const {
    // Collects and sorts all the hits before taking the first, so it costs as much as RaycastAll.
    std::vector<CastHit> hits = RaycastAll(origin, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional<CastHit>(hits.front());
}

// point0 and point1 are the ends of the core segment, so the capsule extends a further radius
// beyond each; equal points sweep a sphere. Unlike a ray, a sweep that starts in contact reports
// the shape, at distance 0.
std::vector<CastHit> CollisionWorld::CapsuleCastAll(const glm::vec3& point0, const glm::vec3& point1,
                                                    float radius, const glm::vec3& direction,
                                                    float maxDistance, CastFilter filter) const {
    glm::vec3 n = Direction(direction);
    std::vector<CastHit> hits;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (!Eligible(e, filter)) {
            continue;
        }
        Core target = CoreOf(e.shape);
        Core moving;
        moving.radius = radius;
        // Conservative advancement: the gap shrinks by at most the distance moved, so moving by the
        // gap never passes through the target.
        float travelled = 0.0f;
        for (int step = 0; step < SweepSteps && travelled <= maxDistance; ++step) {
            moving.a = point0 + n * travelled;
            moving.b = point1 + n * travelled;
            // A sphere of radius 0.5 moving along x from 0 towards a box face at x = 3 finds a gap
            // of 2.5, moves that far, then finds 0 and reports distance 2.5.
            Gap gap = SegmentGap(moving, target);
            if (gap.distance <= Contact) {
                glm::vec3 out = gap.onMoving - gap.onTarget;
                float length = glm::length(out);
                // At the start, or when the cores meet, the points between the shapes give no
                // dependable direction, so the normal opposes the movement instead.
                glm::vec3 normal = travelled > 0.0f && length > 1e-6f ? out / length : -n;
                hits.push_back(
                    {HandleOf(i), e.owner, gap.onTarget + normal * target.radius, normal, travelled});
                break;
            }
            travelled += gap.distance;
        }
    }
    SortByDistance(hits);
    return hits;
}

std::optional<CastHit> CollisionWorld::CapsuleCast(const glm::vec3& point0, const glm::vec3& point1,
                                                   float radius, const glm::vec3& direction,
                                                   float maxDistance, CastFilter filter) const {
    std::vector<CastHit> hits = CapsuleCastAll(point0, point1, radius, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional<CastHit>(hits.front());
}

// The pair holds the trigger first and the mover second. Handles and owners are read from the
// entries now, so both slots must still hold the shapes of the pair.
TriggerEvent CollisionWorld::MakeEvent(TriggerPhase phase, const Pair& pair) const {
    return {phase, HandleOf(pair.first), HandleOf(pair.second), entries[pair.first].owner,
            entries[pair.second].owner};
}

void CollisionWorld::ExitPairsOf(std::uint32_t index) {
    auto ends = [&](const Pair& p) { return p.first == index || p.second == index; };
    for (const Pair& p : pairs) {
        if (ends(p)) {
            pendingExits.push_back(MakeEvent(TriggerPhase::Exit, p));
        }
    }
    // Removing the pairs keeps Step from reporting the same exits again, and erase_if preserves
    // the order that Step's walk relies on.
    std::erase_if(pairs, ends);
}

const std::vector<TriggerEvent>& CollisionWorld::Step() {
    // Exits queued since the last step lead the new list, ahead of any Enter for a shape that has
    // taken over a slot. The returned reference is to this member, so its contents last only until
    // the next call.
    events.swap(pendingExits);
    pendingExits.clear();
    // The movers' bounds side by side, in index order: each trigger runs through them alone, not
    // through every shape of the world.
    movers.clear();
    for (std::uint32_t m = 0; m < entries.size(); ++m) {
        const Entry& mover = entries[m];
        // Only movers are tested against triggers; layers play no part here, and shapes with other
        // roles cause no events.
        if (mover.alive && mover.active && mover.role == ShapeRole::Mover)
            movers.push_back({mover.bounds, m});
    }
    std::vector<Pair> now;
    for (std::uint32_t t = 0; t < entries.size(); ++t) {
        const Entry& trigger = entries[t];
        if (!trigger.alive || !trigger.active || trigger.role != ShapeRole::Trigger) {
            continue;
        }
        // Built once for the trigger, while a mover's core is made only after its bounds touch.
        Core triggerCore = CoreOf(trigger.shape);
        for (const MoverBounds& mover : movers)
            if (Touch(trigger.bounds, mover.bounds) &&
                Overlap(triggerCore, CoreOf(entries[mover.index].shape)))
                now.emplace_back(t, mover.index);
    }
    // Both lists are in (trigger, mover) order: walk them together.
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < now.size()) {
        // The smaller pair goes first. With (1,4) and (2,3) before and (1,4) and (2,5) now, the
        // walk gives Stay for (1,4), Exit for (2,3) and Enter for (2,5).
        if (j == now.size() || (i < pairs.size() && pairs[i] < now[j])) {
            events.push_back(MakeEvent(TriggerPhase::Exit, pairs[i++]));
        } else if (i == pairs.size() || now[j] < pairs[i]) {
            events.push_back(MakeEvent(TriggerPhase::Enter, now[j++]));
        } else {
            events.push_back(MakeEvent(TriggerPhase::Stay, now[j++]));
            ++i;
        }
    }
    // Becomes the list that the next step compares with, so it is replaced only after the walk has
    // read the old one.
    pairs = std::move(now);
    return events;
}

} // namespace Engine
