#!/usr/bin/env bash
# Runs the program once and checks what it did.
#   check.sh EXE EXIT [checks...] -- ARGS...
# EXIT is the exit code the run must end with. Checks:
#   --output RE      standard output and error together match the extended regex RE
#   --no-output RE   ... and never match RE
#   --trace RE       some line of the trace (@TMP@/trace.jsonl) matches RE
#   --no-trace RE    no line of the trace matches RE
#   --png FILE       FILE exists and is a PNG
#   --file FILE      FILE exists
# In ARGS and FILE, @TMP@ is a fresh folder for this run, which is also the working folder
# (a script's relative screenshot names land there). It is removed when all checks pass.
set -uo pipefail
exe="$1" want="$2"
shift 2
checks=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do checks+=("$1"); shift; done
[ "${1:-}" = "--" ] || { echo "check.sh: missing -- before the program's arguments" >&2; exit 2; }
shift
tmp="$(mktemp -d)"
args=()
for a in "$@"; do args+=("${a//@TMP@/$tmp}"); done
output="$(cd "$tmp" && "$exe" "${args[@]}" 2>&1)"
code=$?
failed=0
fail() { echo "FAILED: $*"; failed=1; }
[ "$code" -eq "$want" ] || fail "exit code $code, expected $want"
i=0
while [ $i -lt ${#checks[@]} ]; do
  kind="${checks[$i]}" value="${checks[$((i + 1))]:-}"
  value="${value//@TMP@/$tmp}"
  i=$((i + 2))
  case "$kind" in
    --output) grep -Eq -- "$value" <<<"$output" || fail "output does not match: $value" ;;
    --no-output) ! grep -Eq -- "$value" <<<"$output" || fail "output matches: $value" ;;
    --trace) grep -Eq -- "$value" "$tmp/trace.jsonl" 2>/dev/null || fail "no trace line matches: $value" ;;
    --no-trace) ! grep -Eq -- "$value" "$tmp/trace.jsonl" 2>/dev/null || fail "a trace line matches: $value" ;;
    --file) [ -f "$value" ] || fail "no file $value" ;;
    --png) [ "$(head -c 8 "$value" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
             fail "not a PNG file: $value" ;;
    *) echo "check.sh: unknown check $kind" >&2; exit 2 ;;
  esac
done
if [ $failed -ne 0 ]; then
  echo "--- command: $exe ${args[*]}"
  echo "--- output:"; echo "$output"
  [ -f "$tmp/trace.jsonl" ] && { echo "--- trace:"; cat "$tmp/trace.jsonl"; }
  echo "--- files kept in $tmp"
  exit 1
fi
rm -rf "$tmp"
exit 0
