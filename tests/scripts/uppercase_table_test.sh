#!/usr/bin/env bash
# The simple uppercase mapping of src/platform/uppercase_table.h is what scripts/make-uppercase-table
# makes from Unicode's data: the table is made again from UnicodeData.txt and compared with the file.
# Without the data (the Debian package unicode-data, which scripts/setup installs) the test is
# skipped (exit 77).
set -uo pipefail
root=$(realpath "$(dirname "$0")/../..")
data=${UNICODE_DATA:-/usr/share/unicode}
if [ ! -r "$data/UnicodeData.txt" ] || [ ! -r "$data/DerivedAge.txt" ]; then
  echo "uppercase_table_test: no Unicode data in $data (the Debian package unicode-data): skipped"
  exit 77
fi
made=$(mktemp)
trap 'rm -f "$made"' EXIT
if ! "$root/scripts/make-uppercase-table" "$data" >"$made"; then
  echo "uppercase_table_test: scripts/make-uppercase-table failed" >&2
  exit 1
fi
if ! diff -u "$root/src/platform/uppercase_table.h" "$made"; then
  echo "uppercase_table_test: src/platform/uppercase_table.h is not the table that Unicode's data gives" \
    "(scripts/make-uppercase-table > src/platform/uppercase_table.h makes it again)" >&2
  exit 1
fi
echo "uppercase_table_test: src/platform/uppercase_table.h is the table of $data"
