#!/usr/bin/env bash
# The shell's layers include downward only: core/ includes nothing of ours
# outside core/, and platform/ includes only core/ and itself.
#   include_direction_test.sh <shell/src>
set -uo pipefail
src=${1:?}
bad=0
check() { # folder pattern-of-allowed-prefixes
  local folder=$1 allowed=$2 line
  while IFS= read -r line; do
    echo "not allowed in $folder/: $line"
    bad=1
  done < <(grep -rnE '^\s*#\s*include\s+"' "$src/$folder" --include='*.h' --include='*.cpp' |
             grep -vE "#\s*include\s+\"($allowed)/")
}
check core "core"
check platform "core|platform"
[ "$bad" -eq 0 ] && echo "include direction holds"
exit "$bad"
