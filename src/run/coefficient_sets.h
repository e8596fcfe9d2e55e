#pragma once
// Shared coefficient data that the start-up defaults fill besides the run configuration.
//
// CoefficientSets: the two regression-law sets E and S of the catalogue (the run context holds one
// instance, catalogueCoefficientSets). At the end of the cards one set is copied into the M-Ie
// coefficients of RunParameters and the attenuation coefficients of LocationData when an ATTLCOE
// card left those coefficients zero; the defaults themselves take set S.
//
// BilinearData: the three coefficients of the bilinear intensity decrement, a copy of
// RunParameters::bilinearA0..A2 that event processing hands to the location and magnitude
// estimators.

namespace quelt {

// One regression law: the magnitude from the epicentral intensity, M = mIeCoefA + mIeCoefB * Ie,
// and the intensity decrement a (R - h) + b (ln R - ln h) with R and h in km.
struct RegressionLawSet {
  double mIeCoefA = 0.0;           // M-Ie coefficient a
  double mIeCoefB = 0.0;           // M-Ie coefficient b
  double attenuationLinear = 0.0;  // linear coefficient a, per km
  double attenuationLog = 0.0;     // logarithmic coefficient b
  double attenuationDepth = 0.0;   // reference depth h, km
};

struct CoefficientSets {
  RegressionLawSet E;  // law letter E (also blank and any letter other than S)
  RegressionLawSet S;  // law letter S, the default
};

struct BilinearData {
  double a0 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
};

}  // namespace quelt
