# Figures with goals, for the benchmarks in bash. Source it, then
#   figure NAME VALUE GOAL VERDICT
# prints "NAME: VALUE (goal GOAL): VERDICT" and, when scripts/bench runs the
# benchmark, adds the figure to its closing table. VERDICT is "meets" or
# "misses"; a figure that could not be measured is VALUE "could not measure"
# and VERDICT "misses".
figure() {
  printf '  %s: %s (goal %s): %s\n' "$1" "$2" "$3" "$4"
  [ -n "${BENCH_FIGURES:-}" ] && printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$BENCH_FIGURES"
  return 0
}

# at_most VALUE LIMIT: "meets" when VALUE is a number not above LIMIT, else "misses".
at_most() {
  awk -v v="$1" -v l="$2" 'BEGIN { print (v ~ /^[0-9.]+$/ && v + 0 <= l + 0) ? "meets" : "misses" }'
}
