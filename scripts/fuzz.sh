#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build/fuzz and runs each one for a short,
# bounded time from a small seed corpus. Exits non-zero when a target crashes, leaks or hangs.
# FUZZ_SECONDS sets the time per target (default 20). Without clang++ it does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; skipped"
  exit 0
fi

seconds="${FUZZ_SECONDS:-20}"
build=build/fuzz
testdata="$(pwd)/tests/fixtures"

# Line tables are all a crash report needs, and they keep the tree small.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only" \
  -DIDLE_FUZZ=ON -DIDLE_BUILD_TESTS=OFF -DIDLE_BUILD_BENCH=OFF >/dev/null

targets=()
for src in tests/fuzz/Fuzz*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build "$build" --target "${targets[@]}"

# Seeds: the NRBF streams of the shared test data (behind a 0 byte: "a stream of its own"), the
# unedited valid table (a lone 1 byte), and a few JSON documents.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/FuzzNrbf" "$seeds/FuzzJson"
printf '\001' >"$seeds/FuzzNrbf/valid-table"
if [ -f "$testdata/nrbf/streams.txt" ]; then
  while IFS=$'\t' read -r name data; do
    case "$name" in '#'* | '') continue ;; esac
    { printf '\000'; printf '%s' "$data" | base64 -d; } >"$seeds/FuzzNrbf/$name"
  done <"$testdata/nrbf/streams.txt"
fi
printf '{"gold":123456789012345678901234567890,"name":"40","list":[1,-2.5e3,true,null,{}]}' >"$seeds/FuzzJson/record"
printf '{"date":"2024-01-02T03:04:05.678Z","span":"1.02:03:04","text":"\\u00e9\\n"}' >"$seeds/FuzzJson/dates"
printf '[[[[]]],"a\\"b",0.1e-7,-0]' >"$seeds/FuzzJson/nested"
# The atlas reader reads beside an image "Sheet.png"; the templates and save records from the
# game's own files and a few hand-made records (behind the byte that picks the record).
mkdir -p "$seeds/FuzzAtlas" "$seeds/FuzzTemplate" "$seeds/FuzzSaveRecord"
printf '{"pages":["Sheet.png","Sheet.png"],"sprites":[{"name":"A","x":1,"y":2,"w":8,"h":4,"border":[1,2,3,4]},{"name":"B","page":1,"w":16,"h":8}]}' \
  >"$seeds/FuzzAtlas/sheet"
for template in assets/Prefabs/Scenes/*.json assets/Prefabs/UI/SubItem/UI_SampleRow.json; do
  cp "$template" "$seeds/FuzzTemplate/$(basename "$template")"
done
printf '\002{"relic":[{"id":1,"count":3,"level":2}]}' >"$seeds/FuzzSaveRecord/relic"
printf '\003{"version":1,"currency":[{"type":"Gold","value":123456789012345678901234567890}]}' >"$seeds/FuzzSaveRecord/currency"
printf '\006{"version":1,"level":{"level":3,"exp":"40"},"playTime":"00:01:00"}' >"$seeds/FuzzSaveRecord/info"

# Any undefined behaviour ends the run as a crash, except the known third-party reports listed.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$(pwd)/tests/fuzz/ubsan.supp"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "$seeds/$target"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/tests/fuzz/$target" "$corpus" "$seeds/$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 2>"$build/$target.log"; then
    echo "fuzz: $target FAILED; see $build/$target.log and $artifacts" >&2
    tail -n 40 "$build/$target.log" >&2
    status=1
  else
    grep -E "^(Done|stat::number_of_executed_units)" "$build/$target.log" || true
  fi
done
exit "$status"
