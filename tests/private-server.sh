# Sourced by the scripts that run a test on a private display server or
# compositor: stops the server by its pid when the test ends, pass or fail,
# and waits for it to come up, skipping the test (status 77, saying why)
# when it does not.

# The server's pid and the folder the script made, for stop_server.
server_pid=""
server_work=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  [ -z "$server_work" ] || rm -rf "$server_work"
}

# Waits up to ten seconds for CHECK to hold while the server runs; WHAT
# names it and LOG is what it wrote, shown when it does not come up.
wait_for_server() {
  local check=$1 what=$2 log=$3
  for _ in $(seq 100); do
    $check && return 0
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "SKIP: $what did not start"
      cat "$log"
      exit 77
    fi
    sleep 0.1
  done
  echo "SKIP: $what did not start within ten seconds"
  cat "$log"
  exit 77
}
