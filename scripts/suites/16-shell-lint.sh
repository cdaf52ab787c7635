#!/usr/bin/env bash
# The shell's style and static checks: clang-format over every C++ file of
# shell/, clang-tidy with the project's configuration (warnings are errors)
# over shell/src, and the client's ESLint and Prettier over the
# page scripts. clang-tidy reads each file on its own with the test build's
# flags, from a compile database configured (not built) in build/shell-tidy:
# the test build compiles its files in batches, and its database names the
# batches, not the files.
# Writes $RESULTS/shell-lint.xml.
# heavy: the static checks read every source with every core
# expected: 280
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-tidy"
mkdir -p "$results"
cd "$root/shell"
if ! configured=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKESTRANE_WEB_DIST="$root/web/dist" -DKESTRANE_TEST_BUILD=ON -DKESTRANE_UNITY_BUILD=OFF 2>&1); then
  echo "$configured"
  rm -f "$build/compile_commands.json"
fi

# clang-tidy covers every C++ file of shell/src. The build's compiler is g++,
# which enables Asio's co_await support by itself; Asio 1.22 enables it for
# clang only with libc++'s experimental header, so clang-tidy is told that the
# compiler (clang 14, C++20) has it, as it does.
tidy_args=(--quiet -p "$build" --warnings-as-errors='*' --extra-arg=-DASIO_HAS_CO_AWAIT=1)
# A file that passed is not checked again until it, a header or script of
# shell/src, the configuration, the compile commands or clang-tidy change:
# a whole run takes minutes of CPU, most of it in the library headers.
tidy_cache="$build/tidy-passed"
mkdir -p "$tidy_cache"
tidy_shared=$({ clang-tidy --version; cat .clang-tidy "$build/compile_commands.json"; echo "${tidy_args[*]}"
               git ls-files -z 'src/*.h' 'src/*.js' | xargs -0 cat; } | sha256sum | cut -c1-64)
tidy_pending=()
for file in $(git ls-files 'src/*.cpp'); do
  key=$({ echo "$tidy_shared"; cat "$file"; } | sha256sum | cut -c1-64)
  [ -e "$tidy_cache/$key" ] || tidy_pending+=("$file" "$key")
done

source "$root/scripts/lib/junit.sh"
record() { # name status detail
  [ "$2" -eq 0 ] || echo "$3"
  junit_case shell-lint "$1" "$2" "$3"
}

out=$(clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h') 2>&1); record clang-format $? "$out"

if [ -f "$build/compile_commands.json" ]; then
  echo "clang-tidy: $((${#tidy_pending[@]} / 2)) files to check"
  export tidy_cache
  out=$(printf '%s\n' "${tidy_pending[@]}" |
        xargs -r -P "$(nproc)" -n 2 bash -c \
          'file=${*: -2:1}; key=${*: -1}; clang-tidy "${@:1:$#-2}" "$file" && touch "$tidy_cache/$key"' \
          clang-tidy "${tidy_args[@]}" 2>&1)
  status=$?
  record clang-tidy $status "$(sed 's/\x1b\[[0-9;]*m//g' <<<"$out" | grep -E 'error:|warning:' | sort -u | head -50)"
else
  record clang-tidy 1 "no compile commands at $build (the configure step above failed)"
fi

web="$root/web/node_modules/.bin"
out=$(cd src/platform/page && "$web/eslint" --config eslint.config.mjs ./*.js 2>&1); record eslint $? "$out"
out=$("$web/prettier" --config "$root/web/.prettierrc.json" --check src/platform/page 2>&1); record prettier $? "$out"

out=$(bash tests/include_direction_test.sh src 2>&1); record include-direction $? "$out"

junit_write "$results/shell-lint.xml" shell-lint
