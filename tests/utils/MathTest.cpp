/*
 * Pins down rounding, distance and matrix results with small inputs that can be checked by hand;
 * the tests share no state.
 */
#include "utils/math/ExpFormula.h"
#include "utils/math/GeometryUtils.h"
#include "utils/math/MatrixUtils.h"
#include "utils/math/SerializableVectors.h"
#include "utils/math/Vectors.h"

#include <gmock/gmock.h>

#include <climits>

using namespace VantorelTools;

namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2.
    const std::pair<double, int> cases[]{{0.5, 0}, {1.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(Utils::RoundToInt(value), rounded) << value;
    EXPECT_EQ(Utils::Frac(-0.25), 0.75);
    EXPECT_EQ(Utils::MoveTowards(1, 0.3, 5), 0.3);
    EXPECT_EQ(Utils::MoveTowards(1, -3, 1), 0);
    EXPECT_EQ(ExpFormula::Get(10, 2, 3), 40);
}

TEST(Geometry, MeasuresToLinesSegmentsAndSquares) {
    using namespace GeometryUtils;
    EXPECT_FLOAT_EQ(CalcDistSqrToLine({5, 2, 0}, {}, {1, 0, 0}), 4);
    // The segment ends at x = 1, so the distance runs to that end: 4² + 2² = 20.
    EXPECT_FLOAT_EQ(CalcDistSqrToSegment({5, 2, 0}, {}, {1, 0, 0}), 20);
    EXPECT_FLOAT_EQ(CalcDistSqrToSegment({0, 2, 0}, {}, {}), 4);
    // The result lies on the ray from the centre (1, 1) to the point: a quarter of the offset (4,
    // 2) reaches the edge x = 2 at y = 1.5.
    EXPECT_EQ(GetClosestPtFromPtToSquare({5, 3}, {1, 1}, {2, 2}), Vector2(2, 1.5));
    EXPECT_EQ(GetClosestPtFromPtToSquare({1, 1}, {1, 1}, {2, 2}), Vector2(1, 1));
    EXPECT_LT(glm::distance(Utils::Rotate(Vector2(2, 1), 90), Vector2(-1, 2)), 1e-6);
}

TEST(Geometry, TakesAMatrixApart) {
    const Quaternion rotation = SerializableQuaternion(Math::FromEuler({10, 20, 30}));
    const Matrix4 matrix =
        glm::scale(glm::translate(Matrix4(1), {1, 2, 3}) * glm::mat4_cast(rotation), {4, 5, 6});
    EXPECT_EQ(MatrixUtils::ExtractPosition(matrix), Vector3(1, 2, 3));
    EXPECT_LT(glm::distance(MatrixUtils::ExtractScale(matrix), Vector3(4, 5, 6)), 1e-5);
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_NEAR(std::abs(glm::dot(MatrixUtils::ExtractRotation(matrix), rotation)), 1, 1e-5);
}

} // namespace
