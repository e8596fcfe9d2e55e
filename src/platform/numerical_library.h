#pragma once
// Settings of the numerical services for the run: how errors are handled and where the printed
// statistics tables go. One instance lives in the run context.
//
// The services never print an error message and never stop the run, whatever these settings say:
// the program always asks for exactly that (error handling set to "no print, no stop" for every
// severity before any numerical work). The settings are kept so that the run can state what it
// asked for; only `outputUnit` is acted upon: printed tables (renderRegressionReport) are written
// by the caller to that unit. Unit 0 means no destination: the tables are dropped.
namespace quelt {

struct NumericalLibrary {
  bool printErrors = false;   // print a message when a routine meets an error
  bool stopOnErrors = false;  // end the run when a routine meets an error
  int outputUnit = 0;         // unit of the printed tables; 0: none
  int errorUnit = 0;          // unit of error messages (never written: messages are off)
};

// Error handling for `severity` (0 = every severity, 1..5 one level): print and stop actions
// 0 = off, 1 = on, 2 = leave as it is. The program calls it once with (0, 0, 0).
void ERSET(NumericalLibrary& library, int severity, int printAction, int stopAction);

// Output unit (selector 2) or error-message unit (selector 3) of the library, as the run sets them
// after reading its cards. Other selectors are ignored.
void UMACH(NumericalLibrary& library, int selector, int unit);

// Machine constants of 64-bit floating point, numbered 1..5: 1 smallest positive normal number,
// 2 largest finite number, 3 smallest relative spacing (2^-53), 4 largest relative spacing
// (2^-52), 5 log10(2). NaN for other numbers.
double machineConstant(int which);

}  // namespace quelt
