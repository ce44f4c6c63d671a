#!/bin/sh
# projector.sh <resources folder> <target without ".app"> <name> <work folder>
# Builds "<target>.app" from the work folder's "Mac.tar" (the decrypted player runtime) and its
# "data", "project.info" and "viewer.icns". The application is assembled in a fresh folder
# beside the target and replaces an older one only at the end; any failure exits non-zero and
# leaves the older one as it was.
set -eu
if [ $# -ne 4 ]; then
  echo "usage: projector.sh <resources> <target> <name> <work folder>" >&2
  exit 2
fi
target=$2
name=$3
work=$4
if [ ! -f "$work/Mac.tar" ]; then
  echo "the player runtime $work/Mac.tar is missing" >&2
  exit 1
fi
if [ ! -f "$work/data" ]; then
  echo "the project package $work/data is missing" >&2
  exit 1
fi
parent=$(dirname -- "$target")
mkdir -p -- "$parent"
fresh=$(mktemp -d "$parent/.$name.XXXXXX")
trap 'rm -rf -- "$fresh"' EXIT
tar -xf "$work/Mac.tar" -C "$fresh"
app="$fresh/App.app"
if [ ! -d "$app/Contents" ]; then
  echo "the player runtime holds no App.app" >&2
  exit 1
fi
mkdir -p -- "$app/Contents/Resources"
cp -- "$work/data" "$app/Contents/Resources/data"
for extra in project.info viewer.icns; do
  if [ -f "$work/$extra" ]; then
    cp -- "$work/$extra" "$app/Contents/Resources/$extra"
  fi
done
if [ -e "$target.app" ]; then
  mv -- "$target.app" "$fresh/previous.app"
fi
if ! mv -- "$app" "$target.app"; then
  if [ -e "$fresh/previous.app" ]; then
    mv -- "$fresh/previous.app" "$target.app"
  fi
  exit 1
fi
