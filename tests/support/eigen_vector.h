#pragma once
// An Eigen vector written as a list of its values, for the tests of the numerical code.

#include <Eigen/Core>
#include <initializer_list>

namespace quelt::test {

inline Eigen::VectorXd vectorOf(std::initializer_list<double> values) {
  Eigen::VectorXd v(static_cast<Eigen::Index>(values.size()));
  Eigen::Index i = 0;
  for (double value : values) v[i++] = value;
  return v;
}

}  // namespace quelt::test
