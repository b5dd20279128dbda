# Shared by the zq4m-cli end-to-end tests (sourced after bin="$1"): a work folder removed at exit,
# fail, $cli, and expect.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cli="$bin/zq4m-cli"
# The text files the programs write end each line with the platform's line end: LF, or CR LF where
# the tests are told ZQ4M_LINE_END=crlf (the Windows build). as_written turns lines ended by LF
# into that form, for comparing such a file byte for byte.
as_written() { if [ "${ZQ4M_LINE_END:-lf}" == crlf ]; then sed 's/$/\r/'; else cat; fi; }

# expect STATUS EXPECTED_STDERR COMMAND...: runs the command, compares status and standard error;
# standard output is left in $work/out, and must be empty when the test set quiet_stdout=1.
expect() {
  local want_status="$1" want_err="$2"; shift 2
  local status=0
  "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$want_status" ] || fail "$*: status $status, wanted $want_status ($(cat "$work/err"))"
  [ "$(cat "$work/err")" == "$want_err" ] || fail "$*: stderr was
$(cat "$work/err")
wanted
$want_err"
  [ "${quiet_stdout:-0}" != 1 ] || [ ! -s "$work/out" ] || fail "$*: printed on standard output"
}
