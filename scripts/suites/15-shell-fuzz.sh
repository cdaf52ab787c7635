#!/usr/bin/env bash
# The shell's parsers of outside input under libFuzzer, built with clang in build/shell-fuzz.
# In a test run each target replays its committed corpus once (every seed through the
# parser with the sanitizers, no new inputs); FUZZ_SECONDS=N (`make fuzz`) fuzzes each
# target for N seconds instead. Writes $RESULTS/shell-fuzz.xml.
# heavy: it builds the fuzzers with every core
# expected: 70
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-fuzz"
mkdir -p "$results"
work=$(mktemp -d -t kestrane-fuzz-XXXXXX)
trap 'rm -rf "$work"' EXIT

cases=()
record() { # name status detail
  local detail=${3//&/&amp;}; detail=${detail//</&lt;}; detail=${detail//>/&gt;}
  if [ "$2" -eq 0 ]; then cases+=("<testcase classname=\"shell-fuzz\" name=\"$1\"/>")
  else cases+=("<testcase classname=\"shell-fuzz\" name=\"$1\"><failure message=\"$1 failed\">$detail</failure></testcase>"); fi
}
write_xml() {
  local failures=0 c
  for c in "${cases[@]}"; do [[ $c == *"<failure"* ]] && failures=$((failures + 1)); done
  { echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuites><testsuite name=\"shell-fuzz\" tests=\"${#cases[@]}\" failures=\"$failures\">"
    printf '%s\n' "${cases[@]}"
    echo '</testsuite></testsuites>'; } >"$results/shell-fuzz.xml"
  [ "$failures" -eq 0 ]
}

if ! { cmake -S "$root/shell" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_FUZZ=ON >"$work/build.log" 2>&1 &&
      cmake --build "$build" >>"$work/build.log" 2>&1; }; then
  tail -30 "$work/build.log"
  record "build fuzz targets" 1 "$(tail -30 "$work/build.log")"
  write_xml; exit 1
fi
record "build fuzz targets" 0 ""

# Each target starts from its committed seeds (shell/fuzz/<folder>/corpus/<target>)
# and writes what it finds to a scratch corpus, never to the committed one.
targets=()
for target in "$build"/fuzz/*/*_fuzz; do [ -x "$target" ] && targets+=("$target"); done
if [ "${#targets[@]}" -eq 0 ]; then
  record "fuzz targets present" 1 "no *_fuzz executable under $build/fuzz"
  write_xml; exit 1
fi

for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$work/corpus-$name"; mkdir -p "$corpus"
  seeds=("$root"/shell/fuzz/*/corpus/"$name")
  [ -d "${seeds[0]}" ] || seeds=()
  if [ "${FUZZ_SECONDS:-0}" -gt 0 ]; then
    limit=(-max_total_time="$FUZZ_SECONDS") wall=$((FUZZ_SECONDS + 120))
  else
    limit=(-runs=0) wall=300
  fi
  if timeout "$wall" "$target" "${limit[@]}" -max_len=512 -artifact_prefix="$work/$name-" \
       "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
    record "$name" 0 ""
    tail -1 "$work/$name.log"
  else
    tail -40 "$work/$name.log"
    record "$name" 1 "$(tail -40 "$work/$name.log")"
  fi
done
write_xml
