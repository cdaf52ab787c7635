#!/usr/bin/env bash
# The shell's style and static checks: clang-format over every C++ file of
# shell/, clang-tidy with the project's configuration (warnings are errors)
# over the files it covers, and the client's ESLint and Prettier over the
# page scripts. Uses the test build's compile commands.
# Writes $RESULTS/shell-lint.xml.
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-test"
mkdir -p "$results"
cd "$root/shell"

# The files clang-tidy covers: the neutral building blocks.
# The rest of shell/src joins as its findings are fixed.
tidy_files=$(git ls-files 'src/core/*.cpp')

cases=()
record() { # name status detail
  local detail=${3//&/&amp;}; detail=${detail//</&lt;}; detail=${detail//>/&gt;}
  if [ "$2" -eq 0 ]; then cases+=("<testcase classname=\"shell-lint\" name=\"$1\"/>")
  else echo "$3"; cases+=("<testcase classname=\"shell-lint\" name=\"$1\"><failure message=\"$1 failed\">$detail</failure></testcase>"); fi
}

out=$(clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h') 2>&1); record clang-format $? "$out"

if [ -f "$build/compile_commands.json" ]; then
  out=$(printf '%s\n' $tidy_files |
        xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p "$build" --warnings-as-errors='*' 2>&1)
  status=$?
  record clang-tidy $status "$(sed 's/\x1b\[[0-9;]*m//g' <<<"$out" | grep -E 'error:|warning:' | sort -u | head -50)"
else
  record clang-tidy 1 "no compile commands at $build (make shell-test)"
fi

web="$root/web/node_modules/.bin"
out=$(cd src/platform/page && "$web/eslint" --config eslint.config.mjs ./*.js 2>&1); record eslint $? "$out"
out=$("$web/prettier" --config "$root/web/.prettierrc.json" --check src/platform/page 2>&1); record prettier $? "$out"

out=$(bash tests/include_direction_test.sh src 2>&1); record include-direction $? "$out"

failures=0
for c in "${cases[@]}"; do [[ $c == *"<failure"* ]] && failures=$((failures + 1)); done
{ echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo "<testsuites><testsuite name=\"shell-lint\" tests=\"${#cases[@]}\" failures=\"$failures\">"
  printf '%s\n' "${cases[@]}"
  echo '</testsuite></testsuites>'; } >"$results/shell-lint.xml"
[ "$failures" -eq 0 ]
