/*
 * Builds the primitive meshes and checks their geometry directly, without drawing anything. The
 * parameterised test takes every listed shape at every level of detail and looks at winding,
 * normals, size and bounding radius. The other tests cover how a size in pixels picks a level,
 * that flat-sided shapes ignore levels, and which way a quad faces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "frontend/primitive_mesh.h"
#include "support/expect_near.h"

namespace {

using engine::PrimitiveShape;
using engine::Vector3;
using frontend::PrimitiveMesh;
using testing_support::expectNear;

// The shapes are centred on the origin, so extent is the highest corner and its negative the
// lowest: a cylinder with y 1.0 reaches from -1 to 1 and is 2 tall.
struct ShapeSize {
    PrimitiveShape shape;
    Vector3 extent;  // half the size along x, y and z
};

class PrimitiveShapes : public ::testing::TestWithParam<std::tuple<ShapeSize, int>> {};

// Front faces must wind one way throughout, or the window culls the wrong side of some shapes;
// coarser levels of detail must keep the size, or far shapes would grow or shrink as they near.
TEST_P(PrimitiveShapes, WindOutwardAndHaveTheUnitSizeAtEveryLevel) {
    const auto [size, level] = GetParam();
    const PrimitiveMesh mesh = PrimitiveMesh::make(size.shape, level);
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // An empty mesh would pass the triangle loop without a single check, so it is ruled out first.
    ASSERT_FALSE(idx.empty());
    ASSERT_EQ(idx.size() % 3, 0u);
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // This has to stop the test rather than just record a failure, because the next line uses
        // the indices to read vertices.
        ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), v.size());
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product points to one side or the other depending on the order of the corners,
        // so a positive dot with all three normals shows that the winding agrees with them. A
        // triangle without area gives a zero vector and fails too.
        const Vector3 face = Vector3::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_GT(Vector3::dot(face, v[idx[i + k]].normal), 0.0f) << "triangle " << i / 3;
    }
    // The bounds start inside out, far past any vertex, so the first vertex replaces both.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& vertex : v) {
        lo = Vector3::min(lo, vertex.position);
        hi = Vector3::max(hi, vertex.position);
        EXPECT_NEAR(vertex.normal.magnitude(), 1.0f, 1e-4f);
        // A box corner at (0.5, 0.5, 0.5) lies about 0.866 from the centre, so a box's radius may
        // not be smaller than that, apart from the tolerance.
        EXPECT_LE(vertex.position.magnitude(), mesh.boundingRadius() + 1e-4f);
    }
    const Vector3 e = size.extent;
    // Bounds must match on each axis, so a coarse round shape still needs vertices at its
    // outermost points.
    expectNear(hi, e, 1e-4f);
    expectNear(lo, -e, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(PrimitiveMesh, PrimitiveShapes,
                         ::testing::Combine(::testing::Values(ShapeSize{PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},
                                                              ShapeSize{PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                                                              ShapeSize{PrimitiveShape::Cylinder, {0.5f, 1.0f, 0.5f}},
                                                              ShapeSize{PrimitiveShape::Capsule, {0.5f, 1.0f, 0.5f}},
                                                              ShapeSize{PrimitiveShape::Quad, {0.5f, 0.5f, 0.0f}}),
                                            ::testing::Range(0, PrimitiveMesh::detailLevels)),
                         [](const auto& info) {
                             // Test names have to be unique and free of punctuation, so the
                             // shape's number and the level are joined, as in shape0_level2.
                             return "shape" + std::to_string(static_cast<int>(std::get<0>(info.param).shape)) + "_level" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Smaller on screen never means more facets, and only round shapes have levels to drop to.
TEST(PrimitiveMesh, RoundShapesLoseFacetsAsTheyShrinkOnScreen) {
    for (PrimitiveShape shape : {PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Capsule}) {
        EXPECT_EQ(PrimitiveMesh::detailFor(shape, 2000.0f), 0);
        EXPECT_EQ(PrimitiveMesh::detailFor(shape, 0.0f), PrimitiveMesh::detailLevels - 1);
        int previous = 0;
        // This holds the number of indices, three to a triangle; the comparisons come out the same
        // as with triangles.
        std::size_t previousTriangles = PrimitiveMesh::make(shape, 0).indices().size();
        // Sizes go 2000, 1600, 1280 and so on down to about 0.52, 38 in all, so that the steps
        // between levels are crossed from the fine side.
        for (float pixels = 2000.0f; pixels >= 0.5f; pixels *= 0.8f) {
            const int level = PrimitiveMesh::detailFor(shape, pixels);
            EXPECT_GE(level, previous) << pixels << " pixels";
            const std::size_t triangles = PrimitiveMesh::make(shape, level).indices().size();
            EXPECT_LE(triangles, previousTriangles) << pixels << " pixels";
            previous = level;
            previousTriangles = triangles;
        }
        EXPECT_LT(PrimitiveMesh::make(shape, PrimitiveMesh::detailLevels - 1).indices().size(),
                  PrimitiveMesh::make(shape, 0).indices().size() / 4);
    }
    for (PrimitiveShape shape : {PrimitiveShape::Box, PrimitiveShape::Quad}) {
        EXPECT_EQ(PrimitiveMesh::detailFor(shape, 0.0f), 0);
        // Asking for a coarser level of these shapes is allowed and changes nothing.
        EXPECT_EQ(PrimitiveMesh::make(shape, 3).indices(), PrimitiveMesh::make(shape, 0).indices());
    }
}

TEST(PrimitiveMesh, AQuadFacesTowardMinusZAndAMeshStandsInAsABox) {
    const PrimitiveMesh quad = PrimitiveMesh::make(PrimitiveShape::Quad);
    for (const auto& v : quad.vertices()) EXPECT_EQ(v.normal, Vector3::back());
    // A shape of kind Mesh gets the box's triangles from make.
    EXPECT_EQ(PrimitiveMesh::make(PrimitiveShape::Mesh).indices(), PrimitiveMesh::make(PrimitiveShape::Box).indices());
}

}  // namespace
