#pragma once
// Helpers shared by the tests: temporary folders, running the program, synthetic data sets.
