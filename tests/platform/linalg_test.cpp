/*
 * Checks matrix inversion and the eigen decomposition of symmetric matrices against results worked
 * out by hand. Input that has no usable answer, singular or holding a NaN, has to come back as NaN
 * in every element, so a caller can't take part of it for a result.
 */
#include "platform/linalg.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>

namespace quelt {
namespace {

TEST(InvertGeneral, InvertsAGeneralMatrix) {
  ParameterMatrix a(3, 3);
  a << 2.0, 1.0, 0.0,  //
      1.0, 3.0, 1.0,   //
      0.0, -1.0, 4.0;
  // Starts at the opposite of the expected answer, so the test fails if the call leaves the flag
  // unwritten. The singular test does the same with false.
  bool singular = true;
  const ParameterMatrix inverse = invertGeneral(a, &singular);
  EXPECT_FALSE(singular);
  EXPECT_TRUE((a * inverse).isApprox(ParameterMatrix::Identity(3, 3), 1e-14));
  // det = 2*13 - 1*4 = 22; element (0,0) of the inverse = (3*4 + 1*1) / 22
  EXPECT_NEAR(inverse(0, 0), 13.0 / 22.0, 1e-15);
}

TEST(InvertGeneral, SingularMatrixGivesNaNEverywhere) {
  ParameterMatrix a(3, 3);
  // The second row is twice the first, which makes the determinant zero.
  a << 1.0, 2.0, 3.0,  //
      2.0, 4.0, 6.0,   //
      1.0, 0.0, 1.0;
  bool singular = false;
  const ParameterMatrix inverse = invertGeneral(a, &singular);
  EXPECT_TRUE(singular);
  ASSERT_EQ(inverse.rows(), 3);
  EXPECT_TRUE(inverse.array().isNaN().all());
  // A 1 x 1 zero Hessian, and a NaN entry.
  EXPECT_TRUE(std::isnan(invertGeneral(ParameterMatrix::Zero(1, 1))(0, 0)));
  ParameterMatrix withNaN = ParameterMatrix::Identity(2, 2);
  withNaN(1, 0) = std::nan("");
  EXPECT_TRUE(invertGeneral(withNaN).array().isNaN().all());
  // Larger matrices go through the dynamic variant.
  EXPECT_TRUE(invertGeneralDynamic(Eigen::MatrixXd::Ones(9, 9)).array().isNaN().all());
  // A regular matrix of the same size shows that the NaN above comes from the singularity and not
  // from the size.
  EXPECT_TRUE(invertGeneralDynamic(Eigen::MatrixXd::Identity(9, 9)).isIdentity());
}

// An eigenvector's sign is arbitrary, so the pairs are checked by unit length and by a * v = value
// * v instead of by components. isApprox is relative to the norms, so this helper suits only
// eigenvalues well away from zero.
void expectEigenPairs(const ParameterMatrix& a, const SymmetricEigen& e) {
  for (Eigen::Index k = 0; k < a.rows(); ++k) {
    EXPECT_NEAR(e.vectors.col(k).norm(), 1.0, 1e-14);
    EXPECT_TRUE((a * e.vectors.col(k)).isApprox(e.values[k] * e.vectors.col(k), 1e-12));
  }
}

TEST(SymmetricEigen, OrdersByDecreasingMagnitudeWithANegativeValueFirst) {
  // Eigenvalues -6, 4 and 1 in a rotated frame: -6 is the largest in magnitude.
  Eigen::Matrix3d rotation = Eigen::AngleAxisd(0.4, Eigen::Vector3d(1, 2, 3).normalized()).toRotationMatrix();
  // The diagonal is in neither order: sorting by signed value would give 4, 1, -6 or its reverse,
  // while magnitude gives -6, 4, 1.
  const ParameterMatrix a = rotation * Eigen::Vector3d(4.0, -6.0, 1.0).asDiagonal() * rotation.transpose();
  const SymmetricEigen e = symmetricEigen(a);
  ASSERT_EQ(e.values.size(), 3);
  EXPECT_NEAR(e.values[0], -6.0, 1e-13);
  EXPECT_NEAR(e.values[1], 4.0, 1e-13);
  EXPECT_NEAR(e.values[2], 1.0, 1e-13);
  expectEigenPairs(a, e);
}

TEST(SymmetricEigen, TwoByTwoCovarianceAxes) {
  // A north-south elongated covariance: the first vector is (north, east) = (+-1, 0).
  ParameterMatrix a(2, 2);
  a << 9.0, 0.0,  //
      0.0, 1.0;
  const SymmetricEigen e = symmetricEigen(a);
  EXPECT_DOUBLE_EQ(e.values[0], 9.0);
  EXPECT_DOUBLE_EQ(e.values[1], 1.0);
  EXPECT_NEAR(std::abs(e.vectors(0, 0)), 1.0, 1e-15);
  expectEigenPairs(a, e);
  // Only the lower triangle is read.
  ParameterMatrix lowerOnly(2, 2);
  // Read from the lower triangle this is 2, 1, 1, 2 with eigenvalues 2 + 1 and 2 - 1.
  // expectEigenPairs would multiply by the 99 as well, so only the values are compared.
  lowerOnly << 2.0, 99.0,  //
      1.0, 2.0;
  const SymmetricEigen l = symmetricEigen(lowerOnly);
  EXPECT_NEAR(l.values[0], 3.0, 1e-14);
  EXPECT_NEAR(l.values[1], 1.0, 1e-14);
}

TEST(SymmetricEigen, NonFiniteMatrixGivesNaN) {
  ParameterMatrix a = ParameterMatrix::Identity(2, 2);
  a(1, 1) = std::nan("");
  const SymmetricEigen e = symmetricEigen(a);
  EXPECT_TRUE(e.values.array().isNaN().all());
  EXPECT_TRUE(e.vectors.array().isNaN().all());
}

}  // namespace
}  // namespace quelt
