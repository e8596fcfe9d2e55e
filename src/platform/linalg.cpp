/*
 * Wraps two Eigen decompositions so that bad input yields NaN results of the expected shape
 * instead of a failure. Both inverses share one template, which tests the input, the rank and the
 * result in turn. The eigenvalue routine tests its input and the solver's status, then reorders
 * values and vectors together.
 */
#include "platform/linalg.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace quelt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class Matrix>
Matrix invert(const Matrix& a, bool* singular) {
  const bool square = a.rows() == a.cols() && a.rows() > 0;
  bool isSingular = !square || !a.allFinite();
  Matrix inverse;
  if (!isSingular) {
    const Eigen::FullPivLU<Matrix> lu(a);
    isSingular = !lu.isInvertible();
    if (!isSingular) {
      inverse = lu.inverse();
      // A matrix close to singular can pass the rank test and still overflow in its inverse, so
      // the result is tested too.
      isSingular = !inverse.allFinite();
    }
  }
  if (isSingular) inverse = Matrix::Constant(a.rows(), a.cols(), kNaN);
  if (singular != nullptr) *singular = isSingular;
  return inverse;
}

}  // namespace

ParameterMatrix invertGeneral(const ParameterMatrix& a, bool* singular) { return invert(a, singular); }

Eigen::MatrixXd invertGeneralDynamic(const Eigen::MatrixXd& a, bool* singular) { return invert(a, singular); }

SymmetricEigen symmetricEigen(const ParameterMatrix& a) {
  const Eigen::Index n = a.rows();
  SymmetricEigen result;
  // Only the lower triangle must be finite, since the solver reads nothing above the diagonal.
  if (n < 1 || a.cols() != n || !a.triangularView<Eigen::Lower>().toDenseMatrix().allFinite()) {
    result.values = ParameterVector::Constant(std::max<Eigen::Index>(n, 0), kNaN);
    result.vectors =
        ParameterMatrix::Constant(std::max<Eigen::Index>(n, 0), std::max<Eigen::Index>(n, 0), kNaN);
    return result;
  }
  const Eigen::SelfAdjointEigenSolver<ParameterMatrix> solver(a, Eigen::ComputeEigenvectors);
  if (solver.info() != Eigen::Success) {
    result.values = ParameterVector::Constant(n, kNaN);
    result.vectors = ParameterMatrix::Constant(n, n, kNaN);
    return result;
  }
  std::array<int, kMaxFitVariables> order{};
  std::iota(order.begin(), order.begin() + n, 0);
  const ParameterVector& values = solver.eigenvalues();
  // Sorting indices keeps each vector with its value: solver values -5, 1, 3 give the order 0, 2,
  // 1, hence -5, 3, 1.
  std::stable_sort(order.begin(), order.begin() + n,
                   [&](int i, int j) { return std::abs(values[i]) > std::abs(values[j]); });
  result.values.resize(n);
  result.vectors.resize(n, n);
  for (Eigen::Index k = 0; k < n; ++k) {
    result.values[k] = values[order[k]];
    result.vectors.col(k) = solver.eigenvectors().col(order[k]);
  }
  return result;
}

}  // namespace quelt
