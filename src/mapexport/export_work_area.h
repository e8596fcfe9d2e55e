#pragma once
// ExportWorkArea: storage that the main program owns only to lend it to OUTPLOTS for the run: the
// flags and fields of the earthquake block last read back from the temporary result files and the
// page names of the bootstrap plot pages. The main program never reads or writes it; it starts
// zeroed. The export stage gives it its fields.

namespace quelt {

struct ExportWorkArea {};

}  // namespace quelt
