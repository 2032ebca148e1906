#!/usr/bin/env bash
# Installs what is missing, builds, and then starts Tavix (run) or runs
# every test (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core openssl)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

case "${1:-run}" in
  run) exec ./build/tavix ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure ;;
  *) echo "usage: ./build.sh [run|test]" >&2; exit 2 ;;
esac
