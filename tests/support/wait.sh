# Sourced by the scripts that drive a real program: fail says why and stops the test; wait_for
# polls a command until it succeeds. A busy machine may take long, so the bound is generous; it
# only stops a run that waits for good.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

wait_for() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $*"
    sleep 0.1
  done
}
