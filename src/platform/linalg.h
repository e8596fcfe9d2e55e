#pragma once
// Small dense linear algebra for the fits: the inverse of a general matrix and the eigen-system of a
// symmetric matrix. Matrices of up to 7 x 7 live in fixed-size storage (no heap).
#include <Eigen/Core>

#include "platform/minimizer_types.h"

namespace quelt {

// Inverse of a general square matrix (LU with full pivoting). A matrix that is singular to working
// precision (rank below its order), empty, non-square or not finite gives a matrix of NaN of the
// same shape; `singular`, when given, tells which case occurred. Never throws.
ParameterMatrix invertGeneral(const ParameterMatrix& a, bool* singular = nullptr);
Eigen::MatrixXd invertGeneralDynamic(const Eigen::MatrixXd& a, bool* singular = nullptr);

// Eigenvalues and unit eigenvectors of a symmetric matrix of order 1 to 7 (only the lower triangle
// is read). The eigenvalues are ordered by decreasing magnitude (a negative value comes first when
// it is the largest in magnitude; equal magnitudes keep the solver's ascending order), and column j
// of `vectors` is the unit eigenvector of value j (its sign is not defined). A non-finite matrix
// gives NaN values and vectors.
struct SymmetricEigen {
  ParameterVector values;
  ParameterMatrix vectors;
};
SymmetricEigen symmetricEigen(const ParameterMatrix& a);

}  // namespace quelt
