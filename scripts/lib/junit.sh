# shellcheck shell=bash
# A suite's JUnit file written from bash. Source this file, add one case at a time with
# junit_case or junit_skipped, then write them all with their counts by junit_write.
# The cases gathered so far are in the array JUNIT_CASES.
JUNIT_CASES=()

# Standard input as XML text: colour codes and the control characters XML cannot hold are
# dropped, then &, <, > and " are escaped.
junit_escape() {
  sed -e 's/\x1b\[[0-9;]*[A-Za-z]//g' -e 's/[\x00-\x08\x0b\x0c\x0e-\x1f]//g' \
    -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'
}

# junit_case CLASS NAME STATUS [OUTPUT] [SECONDS]: a passed case when STATUS is 0; otherwise a
# failed one, its message naming the exit status, and its body holding OUTPUT.
junit_case() {
  local class=$1 name=$2 status=$3 output=${4:-} seconds=${5:-}
  local head
  head="<testcase classname=\"$(junit_escape <<<"$class")\" name=\"$(junit_escape <<<"$name")\""
  [ -n "$seconds" ] && head+=" time=\"$seconds\""
  if [ "$status" -eq 0 ]; then
    JUNIT_CASES+=("$head/>")
  else
    JUNIT_CASES+=("$head><failure message=\"$(junit_escape <<<"$name failed (exit status $status)")\">$(junit_escape <<<"$output")</failure></testcase>")
  fi
}

# junit_skipped CLASS NAME WHY: a case that did not run, and why.
junit_skipped() {
  JUNIT_CASES+=("<testcase classname=\"$(junit_escape <<<"$1")\" name=\"$(junit_escape <<<"$2")\"><skipped message=\"$(junit_escape <<<"$3")\"/></testcase>")
}

# junit_write FILE SUITE: the cases gathered, with how many there are, failed and skipped.
# Returns 1 when any case failed.
junit_write() {
  local file=$1 suite=$2 failures=0 skipped=0 c
  for c in "${JUNIT_CASES[@]}"; do
    [[ $c == *"<failure"* ]] && failures=$((failures + 1))
    [[ $c == *"<skipped"* ]] && skipped=$((skipped + 1))
  done
  mkdir -p "$(dirname "$file")"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuites><testsuite name=\"$(junit_escape <<<"$suite")\" tests=\"${#JUNIT_CASES[@]}\" failures=\"$failures\" skipped=\"$skipped\">"
    [ ${#JUNIT_CASES[@]} -gt 0 ] && printf '%s\n' "${JUNIT_CASES[@]}"
    echo '</testsuite></testsuites>'
  } >"$file"
  [ "$failures" -eq 0 ]
}
