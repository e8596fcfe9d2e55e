#pragma once
// The start of a method pass and the reading of its data sets from the scratch files: the method
// heading and the unit switch of the pass, then per data set its header record, the fault-style
// coefficients, the event block of method 0 in the narrative file, the per-event map switches,
// the selection of its data points and the used-data message.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Set-up of a pass: at the start of every method pass and before the final pass that follows the
// bootstrap samples.
void setUpPass(RunContext& ctx, ProcessWork& work);

enum class DataSetRead {
  ready,         // a data set with its selected points in work.dataSet.points
  endOfPass,     // the event copy met its end: the method pass is over
  endOfSamples,  // the sample file is exhausted: the samples are over
  empty,         // the header announces no data point (" No. of intensity data=0 " written)
  recordError,   // a record that cannot be converted
};

// Reads the next data set of the pass and selects its points (intensity within INTRANGE, both
// coordinates non-zero and below 998 in size).
DataSetRead readDataSet(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
