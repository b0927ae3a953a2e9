#!/bin/sh
# Runs a test program as an ordinary user (nobody): root may write into any folder, so tests of a
# read-only program folder would prove nothing under root. Run by anyone else, the program runs
# as it is. Usage: run-unprivileged.sh PROGRAM [ARGUMENTS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
user=65534
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/home"
chown "$user:$user" "$work/home"
# The build folder may lie where that user cannot reach (under /root): a copy runs instead.
if ! setpriv --reuid="$user" --regid="$user" --clear-groups -- test -x "$program"; then
  cp "$program" "$work/"
  program="$work/$(basename "$program")"
fi
status=0
HOME="$work/home" setpriv --reuid="$user" --regid="$user" --clear-groups -- "$program" "$@" ||
  status=$?
exit "$status"
