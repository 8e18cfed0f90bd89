#!/usr/bin/env bash
# What ./run.sh installs on a fresh machine, worked out by apt itself as if
# nothing were installed yet: the window's packages and all they depend on.
# None of the tests' services may come with them (an X server, a sound
# server, a message bus or the accessibility bus); the tests' own list does
# name them, so the split is real.
#
# Usage: deps-test.sh DEPS_SCRIPT
set -uo pipefail
deps=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t window < <("$deps" --list)
mapfile -t tests < <("$deps" --list --tests)

if ! apt-cache show "${window[0]}" >/dev/null 2>&1; then
    echo "SKIP: apt's package lists are not there (apt-get update reads them)"
    exit 77
fi

# An empty status file: apt takes the machine for a new one with nothing
# installed. A private cache, so that nothing of the machine's is touched.
: >"$work/status"
plan() {
    apt-get install --simulate --no-install-recommends -o Dir::State::status="$work/status" \
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= "${window[@]}" >"$work/plan" 2>&1
}
# An apt-get update elsewhere on the machine may be swapping the lists in:
# a plan that fails is worked out again, a few seconds later.
for attempt in 1 2 3; do
    plan && break
    if [ $attempt -eq 3 ]; then
        cat "$work/plan"
        echo "FAIL: apt cannot install the window's packages"
        exit 1
    fi
    sleep 5
done
installed=$(sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$work/plan")
echo "$(wc -l <<<"$installed") packages for the window"

services='^(xserver-.*|xvfb|xwayland|weston|sway|pulseaudio|pipewire|pipewire-bin|pipewire-pulse|wireplumber|dbus|dbus-daemon|dbus-system-bus-common|dbus-session-bus-common|dbus-user-session|dbus-x11|at-spi2-core)$'
brought=$(grep -E "$services" <<<"$installed")
if [ -n "$brought" ]; then
    echo "FAIL: the window's packages bring test services: $(echo $brought)"
    exit 1
fi
for service in xvfb pulseaudio at-spi2-core dbus; do
    printf '%s\n' "${tests[@]}" | grep -qx "$service" || {
        echo "FAIL: the tests' packages do not name $service"
        exit 1
    }
done
echo "no X server, sound server or bus among them"
