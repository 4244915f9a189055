# Test helper for the shell tests of kratovan-tool (sourced): expect runs
# "$tool" with the given arguments and counts a failure in $failures when the
# exit code or the output is not as expected.
# expect CODE STDOUT_PATTERN STDERR_PATTERN -- COMMAND...: the exit code, a
# grep pattern each output must match ("" = must be empty), stderr one line.
expect() {
  local code=$1 out=$2 err=$3
  shift 4
  "$tool" "$@" >out.txt 2>err.txt
  local got=$?
  local problem=
  [ "$got" -eq "$code" ] || problem="exit $got, not $code"
  if [ -z "$out" ]; then [ -s out.txt ] && problem+=" stdout not empty"
  else grep -qE -- "$out" out.txt || problem+=" stdout lacks /$out/"; fi
  if [ -z "$err" ]; then [ -s err.txt ] && problem+=" stderr not empty"
  else
    grep -qE -- "$err" err.txt || problem+=" stderr lacks /$err/"
    [ "$code" -eq 0 ] || [ "$(wc -l <err.txt)" -eq 1 ] || problem+=" stderr not one line"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: kratovan-tool $*: $problem"; echo "  stdout: $(head -c 300 out.txt)"; echo "  stderr: $(cat err.txt)"
    failures=$((failures + 1))
  fi
}

# terminal_safe FILE...: succeeds when every file is valid UTF-8 holding no
# control character but the line feed (no C0 control, DEL or C1 control).
terminal_safe() {
  local file
  for file in "$@"; do
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || return 1
    LC_ALL=C grep -qaP '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' "$file" && return 1
  done
  return 0
}
