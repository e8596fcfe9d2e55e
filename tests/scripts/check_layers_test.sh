#!/usr/bin/env bash
# scripts/check-layers on small source trees: each case is a tree of three layers (low, mid, top)
# with one file whose include is given, the expected exit status and a text the output must hold.
set -uo pipefail
check=$(realpath "$(dirname "$0")/../../scripts/check-layers")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

readme='# Tree

## Layers

- `src/low/` — the bottom
- `src/mid/` — the middle
- `src/top/` — the top

## After
- `src/ignored/` — a list item of another section
'

failures=0
# file | its include line | expected status | expected text
while IFS='|' read -r file include expected text; do
  tree=$work/case
  rm -rf "$tree"
  mkdir -p "$tree/src/low" "$tree/src/mid" "$tree/src/top"
  printf '%s' "$readme" >"$tree/README.md"
  printf '#pragma once\n' >"$tree/src/low/a.h"
  printf '#pragma once\n' >"$tree/src/mid/b.h"
  printf '#pragma once\n' >"$tree/src/top/c.h"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include <vector>\n\n%s\n' "$include" >>"$tree/$file"
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$status" -ne "$expected" ] || [[ $output != *"$text"* ]]; then
    echo "FAIL: $file with '$include': status $status (expected $expected), output:"
    echo "$output"
    failures=$((failures + 1))
  fi
done <<'CASES'
src/mid/x.cpp|#include "low/a.h"|0|keeps the layer order
src/mid/x.cpp|#include "mid/b.h"|0|keeps the layer order
src/mid/x.cpp|#include "b.h"|0|keeps the layer order
src/main.cpp|#include "top/c.h"|0|keeps the layer order
src/mid/x.cpp|#include "top/c.h"|1|src/mid/x.cpp:3: includes "top/c.h": mid/ may not include top/, a layer above it
src/low/x.h|  #  include "mid/b.h"|1|src/low/x.h:3: includes "mid/b.h": low/ may not include mid/
src/top/x.cpp|#include "ignored/d.h"|1|whose folder ignored/ is not in the layer list
src/extra/x.cpp|#include "low/a.h"|1|src/extra/: not in the layer list of README.md
src/mid/x.cpp|#include <low/a.h>|0|keeps the layer order
src/mid/x.cpp|#include <boost/math/tools/roots.hpp>|0|keeps the layer order
src/mid/x.cpp|#include <top/c.h>|1|src/mid/x.cpp:3: includes <top/c.h>: mid/ may not include top/, a layer above it
src/low/x.h| # include  <mid/b.h>  // a comment|1|src/low/x.h:3: includes <mid/b.h>: low/ may not include mid/
CASES

# A README without the section; a listed folder that does not exist.
expect_failure() {
  local output
  if output=$("$check" "$tree" 2>&1) || [[ $output != *"$1"* ]]; then
    echo "FAIL: expected a failure naming '$1', got:"
    echo "$output"
    failures=$((failures + 1))
  fi
}
rm -rf "$tree/src/extra"
printf '# Tree\n' >"$tree/README.md"
expect_failure 'no "## Layers" section'
printf '%s' "$readme" | sed 's|^- `src/top/` — the top$|&\n- `src/gone/` — nothing|' >"$tree/README.md"
expect_failure "src/gone/ is not a folder of src/"

# Modules of one folder (x.h with its x.cpp), in both spellings of the include: none includes
# itself back, then s.cpp closes the loop p -> q -> s -> p, which r (outside it) only includes.
rm -rf "$tree"
mkdir -p "$tree/src/low" "$tree/src/mid" "$tree/src/top"
printf '%s' "$readme" >"$tree/README.md"
printf '#pragma once\n#include "mid/q.h"\n' >"$tree/src/mid/p.h"
printf '#include "mid/p.h"\n' >"$tree/src/mid/p.cpp"
printf '#pragma once\n' >"$tree/src/mid/q.h"
printf '#include "q.h"\n#include "mid/s.h"\n' >"$tree/src/mid/q.cpp"
printf '#pragma once\n' >"$tree/src/mid/s.h"
printf '#include "mid/s.h"\n#include "low/a.h"\n' >"$tree/src/mid/s.cpp"
printf '#include "mid/p.h"\n' >"$tree/src/mid/r.cpp"
if ! output=$("$check" "$tree" 2>&1) || [[ $output != *"no module includes itself back"* ]]; then
  echo "FAIL: modules without a loop refused:"
  echo "$output"
  failures=$((failures + 1))
fi
printf '#include "mid/s.h"\n#include "p.h"\n' >"$tree/src/mid/s.cpp"
loop="in the include loop mid/p -> mid/q -> mid/s -> mid/p"
expect_failure "src/mid/p.h:2: includes \"mid/q.h\", $loop"
expect_failure "src/mid/q.cpp:2: includes \"mid/s.h\", $loop"
expect_failure "src/mid/s.cpp:2: includes \"p.h\", $loop"
if [[ $("$check" "$tree" 2>&1) == *mid/r* ]]; then
  echo "FAIL: a module outside the loop named in it"
  failures=$((failures + 1))
fi

exit $((failures > 0))
