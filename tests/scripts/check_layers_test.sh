#!/usr/bin/env bash
# scripts/check-layers on small trees of its own: a tree that keeps the
# order passes; a family that includes another family, sections/shared/
# that includes a family, a family that includes a file of sections/
# itself and an include that goes up (from sections/, and from the traits
# record at the bottom, model/) each fail, the message naming the file,
# the line and the two folders.
#
#   bash tests/scripts/check_layers_test.sh [path of scripts/check-layers]
set -uo pipefail

check=${1:-$(dirname "$0")/../../scripts/check-layers}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
source "$(dirname "$0")/script_test.sh"

# A tree with the folders of the order, the architecture page listing
# them, and a clean sections/: shared/ below the families, a family on
# shared/ and the layers below, a route of sections/ on a family.
clean_tree() {
  local root=$1
  rm -rf "$root"
  mkdir -p "$root/docs" "$root/src/core/model" "$root/src/core/checks" \
    "$root/src/core/sections/shared" "$root/src/core/sections/rolled" \
    "$root/src/core/sections/plated" "$root/src/core/run"
  {
    echo "| # | folder | what it holds |"
    echo "|---|---|---|"
    local i=0
    for layer in model base checks analysis dynamics graphics input sections run reports main; do
      echo "| $i | \`$layer/\` | |"
      i=$((i + 1))
    done
  } >"$root/docs/architecture.md"
  echo '#pragma once' >"$root/src/core/model/model.h"
  echo '#pragma once' >"$root/src/core/model/types.h"
  printf '#pragma once\n#include <array>\n' >"$root/src/core/model/section_traits.h"
  printf '#include "model/section_traits.h"\n#include "model/types.h"\n' \
    >"$root/src/core/model/section_traits.cpp"
  echo '#pragma once' >"$root/src/core/checks/result_row.h"
  printf '#pragma once\n#include "model/model.h"\n' >"$root/src/core/sections/shared/limits.h"
  printf '#include "sections/shared/limits.h"\n#include "checks/result_row.h"\n' \
    >"$root/src/core/sections/shared/limits.cpp"
  printf '#pragma once\n#include "sections/shared/limits.h"\n' >"$root/src/core/sections/rolled/i.h"
  printf '#include "sections/rolled/i.h"\n#include "model/model.h"\n' >"$root/src/core/sections/rolled/i.cpp"
  printf '#pragma once\n#include "sections/shared/limits.h"\n' >"$root/src/core/sections/plated/p.h"
  printf '#include "sections/plated/p.h"\n' >"$root/src/core/sections/plated/p.cpp"
  printf '#include "sections/rolled/i.h"\n#include "sections/plated/p.h"\n' \
    >"$root/src/core/sections/route.cpp"
  printf '#include "sections/route.h"\n#include "sections/rolled/i.h"\n' >"$root/src/core/run/calc.cpp"
  echo '#pragma once' >"$root/src/core/sections/route.h"
}

# expect_fail NAME FILE LINE PATTERN...: the check fails on the tree and
# its output holds "FILE:LINE:" and every PATTERN on that line.
expect_fail() {
  local name=$1 file=$2 line=$3 out status=0
  shift 3
  out=$(bash "$check" "$work/tree" 2>&1) || status=$?
  failed_with "$name" "$status" "$out" "$file:$line:" "$@"
}

tree=$work/tree

clean_tree "$tree"
if ! out=$(bash "$check" "$tree" 2>&1); then
  fail "a clean tree failed:"$'\n'"$out"
fi

clean_tree "$tree"
printf '#include "sections/plated/p.h"\n#include "sections/rolled/i.h"\n' \
  >>"$tree/src/core/sections/rolled/i.cpp"
expect_fail "family includes family" src/core/sections/rolled/i.cpp 3 \
  "sections/rolled/ includes sections/plated/" '"sections/plated/p.h"' "another family"

clean_tree "$tree"
printf '#include "sections/rolled/i.h"\n' >>"$tree/src/core/sections/shared/limits.cpp"
expect_fail "shared includes a family" src/core/sections/shared/limits.cpp 3 \
  "sections/shared/ includes sections/rolled/" '"sections/rolled/i.h"'

clean_tree "$tree"
printf '#include "sections/route.h"\n' >>"$tree/src/core/sections/shared/limits.cpp"
expect_fail "shared includes sections/" src/core/sections/shared/limits.cpp 3 \
  "sections/shared/ includes sections/ " '"sections/route.h"'

clean_tree "$tree"
printf '#include "sections/route.h"\n' >>"$tree/src/core/sections/plated/p.cpp"
expect_fail "family includes sections/" src/core/sections/plated/p.cpp 2 \
  "sections/plated/ includes sections/ " '"sections/route.h"' "a file of sections/ itself"

clean_tree "$tree"
printf '#include "run/calc.h"\n' >>"$tree/src/core/sections/shared/limits.cpp"
expect_fail "an include that goes up" src/core/sections/shared/limits.cpp 3 \
  "sections/ includes run/" "lies above it"

# The family's traits record lies at the bottom: it reaches no layer above.
clean_tree "$tree"
printf '#include "checks/result_row.h"\n' >>"$tree/src/core/model/section_traits.cpp"
expect_fail "the traits record includes checks/" src/core/model/section_traits.cpp 3 \
  "model/ includes checks/" '"checks/result_row.h"' "lies above it"

finish
