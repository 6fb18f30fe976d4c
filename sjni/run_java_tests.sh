#!/usr/bin/env bash
# Runs a Java command (the JUnit launcher under -Xcheck:jni) and fails when either of its
# streams carries a warning of the JNI checker, which does not change the exit status by
# itself. Both streams are passed on; the command's own failure status is kept.
set -u
if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi
dir=$(mktemp -d) || exit 2
trap 'rm -rf "$dir"' EXIT
"$@" >"$dir/out" 2>"$dir/err"
status=$?
cat "$dir/out"
cat "$dir/err" >&2
patterns=(-e "WARNING in native method" -e "Warning: Calling other JNI functions in the scope of")
if grep -F -q "${patterns[@]}" "$dir/out" "$dir/err"; then
  echo "JNI check warnings:" >&2
  grep -F -h "${patterns[@]}" "$dir/out" "$dir/err" >&2
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
