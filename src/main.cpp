// QUELT: source parameters of historical earthquakes from macroseismic data.
// The program takes no arguments: it runs in the folder that holds "inpparm.dat".
#include "control/main_program.h"

int main() { return quelt::mainProgram(); }
