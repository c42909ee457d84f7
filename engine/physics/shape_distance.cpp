/*
 * Measures the gap between convex cores and derives touch tests and sphere casts from it. Cores
 * that reduce to a point or a segment are solved directly; other pairs go through GJK, which grows
 * a simplex of support points towards the origin and cuts it back after each addition. Radii stay
 * out of the core distance and are compared with it afterwards. A sphere cast uses neither route:
 * it steps along its line by the target's closest core point.
 */
#include "engine/physics/shape_distance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace engine::detail {
namespace {

using Kind = ConvexShape::Kind;

constexpr float kTiny = 1e-12f;

// A core that is a point or a segment, sweep included: its two ends.
bool asSegment(const ConvexShape& s, Vector3& p, Vector3& q) {
    const bool swept = s.sweep != Vector3::zero();
    if (s.kind == Kind::Point) {
        p = s.center;
        q = s.center + s.sweep;
        return true;
    }
    // A swept segment covers an area, not a line, so it is left to `gjk`.
    if (s.kind == Kind::Segment && !swept) {
        p = s.center - s.axes[0];
        q = s.center + s.axes[0];
        return true;
    }
    return false;
}

// Finds the fractions `s` and `t` along the two segments where they come nearest. For
// (0,0,0)-(2,0,0) and (1,1,-1)-(1,1,1), a = e = 4, b = 0, c = -2 and f = 2, which gives s = 8/16
// and t = 2/4, so the distance is 1.
ClosestPoints segmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::dot(d1, d1), e = Vector3::dot(d2, d2), f = Vector3::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        // two points
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments `denom` is near 0 and the division would blow up; `s` starts
            // at 0 instead, and `t` is fitted to it.
            s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When `t` leaves its segment it is pinned to that end, and `s` must be worked out
            // again for the pinned point.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    ClosestPoints out;
    out.onA = p1 + d1 * s;
    out.onB = p2 + d2 * t;
    out.distance = (out.onA - out.onB).magnitude();
    return out;
}

// GJK over the Minkowski difference A - B. Each simplex vertex keeps the support points it came
// from, so the nearest points on A and B come back from the barycentric weights.
struct Vertex {
    Vector3 w, a, b;
};

struct Simplex {
    Vertex v[4];
    float weight[4] = {};
    int count = 0;

    Vector3 closest() const {
        Vector3 p;
        for (int i = 0; i < count; ++i) p += v[i].w * weight[i];
        return p;
    }
    // Goes through a copy, so that moving one vertex cannot overwrite another still to be moved,
    // whatever the order of the indices.
    void keep(std::initializer_list<std::pair<int, float>> used) {
        Vertex kept[4];
        float w[4];
        int n = 0;
        for (const auto& [index, weightOf] : used) {
            kept[n] = v[index];
            w[n++] = weightOf;
        }
        for (int i = 0; i < n; ++i) {
            v[i] = kept[i];
            weight[i] = w[i];
        }
        count = n;
    }
};

void solveSegment(Simplex& s) {
    const Vector3 a = s.v[0].w, b = s.v[1].w;
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // `t` is where the origin projects onto the line. With a = (-1,2,0) and b = (3,2,0) it is
    // 4/16, so the weights are 0.75 and 0.25 and the closest point is (0,2,0). Coinciding ends
    // keep the first vertex.
    const float t = len2 > kTiny ? -Vector3::dot(a, ab) / len2 : 0.0f;
    if (t <= 0.0f) s.keep({{0, 1.0f}});
    else if (t >= 1.0f) s.keep({{1, 1.0f}});
    else s.keep({{0, 1.0f - t}, {1, t}});
}

// Closest point of triangle (i, j, k) of the simplex to the origin, as weights over those
// vertices; the Voronoi-region walk of the usual point-triangle test.
struct TriangleResult {
    int index[3];
    float weight[3];
    int count;
    Vector3 point;
};

TriangleResult closestOnTriangle(const Simplex& s, int i, int j, int k) {
    const Vector3 a = s.v[i].w, b = s.v[j].w, c = s.v[k].w;
    const Vector3 ab = b - a, ac = c - a, ap = -a;
    auto one = [](int n, Vector3 p) { return TriangleResult{{n, 0, 0}, {1.0f, 0, 0}, 1, p}; };
    auto two = [](int n, int m, float t, Vector3 p, Vector3 q) {
        return TriangleResult{{n, m, 0}, {1.0f - t, t, 0}, 2, p + (q - p) * t};
    };
    const float d1 = Vector3::dot(ab, ap), d2 = Vector3::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return one(i, a);
    const Vector3 bp = -b;
    const float d3 = Vector3::dot(ab, bp), d4 = Vector3::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return one(j, b);
    // `vc`, and `vb` and `va` below, weigh the corner they are named after. One that is not
    // positive puts the origin on or beyond the opposite edge.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return two(i, j, d1 / (d1 - d3), a, b);
    const Vector3 cp = -c;
    const float d5 = Vector3::dot(ab, cp), d6 = Vector3::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return one(k, c);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return two(i, k, d2 / (d2 - d6), a, c);
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return two(j, k, (d4 - d3) / ((d4 - d3) + (d5 - d6)), b, c);
    }
    const float sum = va + vb + vc;
    // `sum` is the squared length of the cross product of `ab` and `ac`, so very small triangles
    // end here as well as thin ones. The negated test also catches NaN.
    if (!(sum > kTiny)) {
        // A sliver: the nearest of its edges.
        TriangleResult best = two(i, j, 0.0f, a, b);
        float bestD = std::numeric_limits<float>::max();
        const int edges[3][2] = {{i, j}, {i, k}, {j, k}};
        for (const auto& e : edges) {
            const Vector3 p = s.v[e[0]].w, q = s.v[e[1]].w;
            const float len2 = (q - p).sqrMagnitude();
            const float t = len2 > kTiny ? std::clamp(-Vector3::dot(p, q - p) / len2, 0.0f, 1.0f) : 0.0f;
            TriangleResult r = two(e[0], e[1], t, p, q);
            if (r.point.sqrMagnitude() < bestD) {
                bestD = r.point.sqrMagnitude();
                best = r;
            }
        }
        return best;
    }
    const float v = vb / sum, w = vc / sum;
    return TriangleResult{{i, j, k}, {1.0f - v - w, v, w}, 3, a + ab * v + ac * w};
}

void applyTriangle(Simplex& s, const TriangleResult& r) {
    if (r.count == 1) s.keep({{r.index[0], 1.0f}});
    else if (r.count == 2) s.keep({{r.index[0], r.weight[0]}, {r.index[1], r.weight[1]}});
    else s.keep({{r.index[0], r.weight[0]}, {r.index[1], r.weight[1]}, {r.index[2], r.weight[2]}});
}

// False when the origin is inside the tetrahedron.
bool solveTetrahedron(Simplex& s) {
    // Three corners of each face, then the vertex opposite, which shows which side of the face is
    // the inner one.
    const int faces[4][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}};
    bool found = false;
    TriangleResult best{};
    float bestD = std::numeric_limits<float>::max();
    for (const auto& f : faces) {
        const Vector3 a = s.v[f[0]].w, b = s.v[f[1]].w, c = s.v[f[2]].w, d = s.v[f[3]].w;
        const Vector3 n = Vector3::cross(b - a, c - a);
        const float signOrigin = Vector3::dot(-a, n);
        const float signOpposite = Vector3::dot(d - a, n);
        // A flat tetrahedron tells nothing about sides: look at every face.
        const bool outside = signOpposite * signOpposite <= kTiny * n.sqrMagnitude() || signOrigin * signOpposite < 0.0f;
        if (!outside) continue;
        const TriangleResult r = closestOnTriangle(s, f[0], f[1], f[2]);
        if (r.point.sqrMagnitude() < bestD) {
            bestD = r.point.sqrMagnitude();
            best = r;
            found = true;
        }
    }
    // No face has the origin on its outer side, so the tetrahedron holds it.
    if (!found) return false;
    applyTriangle(s, best);
    return true;
}

// Reduces the simplex to the smallest face nearest the origin; false when it holds the origin.
bool solve(Simplex& s) {
    switch (s.count) {
        case 1: s.weight[0] = 1.0f; return true;
        case 2: solveSegment(s); return true;
        case 3: applyTriangle(s, closestOnTriangle(s, 0, 1, 2)); return true;
        default: return solveTetrahedron(s);
    }
}

// `v` is the point of A - B nearest the origin so far, and each round must bring it closer. When
// the cores overlap, only the distance of 0 has a meaning; the two points are then no nearest
// pair.
ClosestPoints gjk(const ConvexShape& A, const ConvexShape& B) {
    // Taking A against `d` and B along it gives the vertex of A - B that lies furthest along -d,
    // which from `v` is towards the origin.
    auto vertex = [&](Vector3 d) {
        Vertex v;
        v.a = A.support(-d);
        v.b = B.support(d);
        v.w = v.a - v.b;
        return v;
    };
    Simplex s;
    Vector3 dir = A.center - B.center;
    // Coinciding centres give no direction, and any non-zero one will do to start.
    if (dir.sqrMagnitude() <= kTiny) dir = Vector3::right();
    s.v[0] = vertex(dir);
    s.count = 1;
    s.weight[0] = 1.0f;
    Vector3 v = s.v[0].w;
    bool inside = false;
    for (int iteration = 0; iteration < 64; ++iteration) {
        const float vv = v.sqrMagnitude();
        if (vv <= kTiny) {
            inside = true;
            break;
        }
        const Vertex w = vertex(v);
        // The new vertex gets at most a millionth nearer along `v`, so `v` is already the closest
        // point.
        if (vv - Vector3::dot(v, w.w) <= 1e-6f * vv) break;
        bool repeated = false;
        // Adding a vertex twice would only flatten the simplex.
        for (int i = 0; i < s.count; ++i) repeated = repeated || s.v[i].w == w.w;
        if (repeated) break;
        const Simplex before = s;
        // There is room for a fourth vertex: a solve that returns true leaves at most three, and
        // one that returns false ends the loop.
        s.v[s.count++] = w;
        if (!solve(s)) {
            inside = true;
            break;
        }
        const Vector3 next = s.closest();
        if (next.sqrMagnitude() >= vv) {
            // No progress: rounding; the previous simplex is the answer.
            s = before;
            break;
        }
        v = next;
    }
    ClosestPoints out;
    for (int i = 0; i < s.count; ++i) {
        out.onA += s.v[i].a * s.weight[i];
        out.onB += s.v[i].b * s.weight[i];
    }
    out.distance = inside ? 0.0f : s.closest().magnitude();
    return out;
}

}  // namespace

ClosestPoints ShapeDistance::closest(const ConvexShape& a, const ConvexShape& b) {
    Vector3 p1, q1, p2, q2;
    if (asSegment(a, p1, q1) && asSegment(b, p2, q2)) return segmentSegment(p1, q1, p2, q2);
    return gjk(a, b);
}

// Points 3 apart with radii 1 and 2 touch, since 3 <= 3 + `touchTolerance`.
bool ShapeDistance::touching(const ConvexShape& a, const ConvexShape& b) {
    return closest(a, b).distance <= a.radius + b.radius + touchTolerance;
}

std::optional<CastContact> ShapeDistance::castSphere(const ConvexShape& target, Vector3 origin, float radius,
                                                     Vector3 direction, float maxDistance) {
    const float reach = radius + target.radius;
    Vector3 c = origin;
    Vector3 q = target.closestCorePoint(c);
    float d = (c - q).magnitude();
    if (d <= reach + touchTolerance) return CastContact{0.0f, origin, -direction};
    // Conservative advancement: the sphere cannot touch before it has crossed the plane through
    // the nearest point, so each move is safe and the gap shrinks towards the first contact.
    float t = 0.0f;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const float gap = d - reach;
        if (gap <= touchTolerance) {
            // With both radii 0 the centre can land on the core itself, which leaves no offset to
            // take a normal from.
            const Vector3 normal = d > kTiny ? (c - q) / d : -direction;
            return CastContact{t, q + normal * target.radius, normal};
        }
        const Vector3 towards = (q - c) / d;
        const float closing = Vector3::dot(direction, towards);
        // The sphere moves away from or along the plane that bounds the convex core, so it cannot
        // meet it later. This also keeps the division below from a zero or negative `closing`.
        if (closing <= 1e-7f) return std::nullopt;
        // A slanted approach goes further for the same gap: a gap of 2 at a `closing` of 0.5
        // advances 4.
        t += gap / closing;
        if (t > maxDistance) return std::nullopt;
        c = origin + direction * t;
        q = target.closestCorePoint(c);
        d = (c - q).magnitude();
    }
    // A cast that has not settled after 100 steps counts as a miss.
    return std::nullopt;
}

}  // namespace engine::detail
