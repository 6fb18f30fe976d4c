#!/usr/bin/env bash
# Compiles and runs the Java example of the README against the built jar and library, on
# the sample model, and compares what it prints with the units named.
# Usage: readme_example.sh README javac java jar-dir model expected-line...
set -eu
readme=$1 javac=$2 java=$3 libdir=$4 model=$5
shift 5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
awk '/^```java$/ {inside = 1; next} /^```$/ {inside = 0} inside' "$readme" >"$dir/Units.java"
[ -s "$dir/Units.java" ] || { echo "no Java example in $readme" >&2; exit 1; }
"$javac" -cp "$libdir/sjni.jar" -d "$dir" "$dir/Units.java"
"$java" -Xcheck:jni -Djava.library.path="$libdir" -cp "$libdir/sjni.jar:$dir" Units "$model" >"$dir/out"
printf '%s\n' "$@" >"$dir/expected"
diff "$dir/expected" "$dir/out"
