# Sourced by the scripts that install packages. with_package_lock CMD...
# runs CMD, and while it fails because another package manager holds apt's
# or dpkg's lock (an automatic update on a new machine's first boot, another
# install) waits and runs it again, for up to five minutes, rather than
# failing at once.
with_package_lock() {
  local deadline=$((SECONDS + 300)) said=false err status
  err=$(mktemp)
  while true; do
    status=0
    "$@" 2>"$err" || status=$?
    if [ $status -eq 0 ] || [ $SECONDS -ge $deadline ] ||
      ! grep -qiE 'could not get lock|unable to acquire|unable to lock|lock was locked|database is locked' "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return $status
    fi
    $said || echo "$(basename "$0"): another package manager is busy; waiting for it to finish" >&2
    said=true
    sleep 5
  done
}
