#pragma once
// GMTGEN3ER: the uncertainty figures of one plain earthquake block in the GMT files (summary and
// per-earthquake), for error kind 1 (covariance errors, error prefix "err_" for method 0, "erh_"
// for the others) or 2 (bootstrap spreads, "bst_"). The export driver sets the error prefix and
// kind in the work area's name pieces before each call, and the unit words with NAMENOTBGMT.
//
// Not built yet: the call is in place and writes nothing.

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void GMTGEN3ER(RunContext& ctx, ExportWorkArea& work, int errorKind);

}  // namespace quelt
