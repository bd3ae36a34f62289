#!/usr/bin/env bash
# Runs the program once and checks what a script cannot say itself: the exit code, the output
# of runs without a script, what the trace holds after a script's end, the files left behind.
# What happened during a run is checked by its script (docs/scripts.md).
#   check.sh EXE EXIT [checks...] -- ARGS...
# EXIT is the exit code the run must end with. Checks:
#   --output RE      standard output and error together match the extended regex RE
#   --no-output RE   ... and never match RE
#   --png FILE       FILE exists and is a PNG
#   --file FILE      FILE exists
#   --event "KIND FIELD=VALUE ..."     some trace event of KIND has every FIELD at VALUE, in
#                                      any order; for what a script cannot check itself (events
#                                      after its end, runs without a script)
#   --no-event "KIND FIELD=VALUE ..."  no trace event of KIND has them all
# Set-up, done before the run in the order given:
#   --seed DIR       copies DIR's files into @TMP@/data (a prepared save)
#   --before "ARGS"  runs the program once with ARGS (split at blanks), which must succeed;
#                    a start before the one that is checked (a restart, two starts)
# In ARGS and FILE, @TMP@ is a fresh folder for this run, which is also the working folder
# (a script's relative screenshot names land there). It is removed when all checks pass.
# With QV_KEEP_SCREENSHOTS=DIR in the environment, the run's screenshots are copied to DIR first.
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
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# The trace lines of the event "KIND FIELD=VALUE ...": each field is looked for on its own, a
# string value quoted or a plain one (number, true, false) as written.
events() {
  local words w field value lines
  read -r -a words <<<"$1"
  lines="$(grep -F "\"event\":\"${words[0]}\"" "$tmp/trace.jsonl" 2>/dev/null)"
  for w in "${words[@]:1}"; do
    field="${w%%=*}" value="$(sed 's/[][\.*^$(){}?+|/]/\\&/g' <<<"${w#*=}")"
    lines="$(grep -E "\"$field\":(\"$value\"|$value)[,}]" <<<"$lines")"
  done
  [ -n "$lines" ] && echo "$lines"
}
# The set-up options run first, in their order; the checks wait for the run.
rest=()
i=0
while [ $i -lt ${#checks[@]} ]; do
  kind="${checks[$i]}" value="${checks[$((i + 1))]:-}"
  value="${value//@TMP@/$tmp}"
  case "$kind" in
    --seed) mkdir -p "$tmp/data" && cp -R "$value"/. "$tmp/data/" || fail "can't copy the seed $value" ;;
    --before)
      read -r -a before <<<"$value"
      (cd "$tmp" && "$exe" "${before[@]}") >"$tmp/before.log" 2>&1 || { fail "the run before failed: $value"; cat "$tmp/before.log"; } ;;
    *) rest+=("$kind" "$value") ;;
  esac
  i=$((i + 2))
done
checks=("${rest[@]+"${rest[@]}"}")
output="$(cd "$tmp" && "$exe" "${args[@]}" 2>&1)"
code=$?
[ "$code" -eq "$want" ] || fail "exit code $code, expected $want"
i=0
while [ $i -lt ${#checks[@]} ]; do
  kind="${checks[$i]}" value="${checks[$((i + 1))]:-}"
  value="${value//@TMP@/$tmp}"
  i=$((i + 2))
  case "$kind" in
    --output) grep -Eq -- "$value" <<<"$output" || fail "output does not match: $value" ;;
    --no-output) ! grep -Eq -- "$value" <<<"$output" || fail "output matches: $value" ;;
    --event) events "$value" >/dev/null || fail "no trace event: $value" ;;
    --no-event) ! events "$value" >/dev/null || fail "a trace event matches: $value" ;;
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
if [ -n "${QV_KEEP_SCREENSHOTS:-}" ]; then
  mkdir -p "$QV_KEEP_SCREENSHOTS" && find "$tmp" -maxdepth 1 -name '*.png' -exec cp {} "$QV_KEEP_SCREENSHOTS/" \;
fi
rm -rf "$tmp"
exit 0
