#!/usr/bin/env bash
# Installs what is missing, builds, and then starts Tavix (run) or runs
# every test (test), the second time under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core zlib1g-dev openssl)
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

# Debugging information of lines and functions only: enough for a trace of
# where a test or the program failed, at a third less compile time than the
# full tables of every variable.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build

# The tests once more, built with the address and undefined-behaviour
# sanitizers, where any finding fails the run. The toolkit's own start-up
# allocations are never freed, so leaks are not looked for. Optimised for
# debugging, the checked code compiles in two thirds of the time it took at
# -O1 and runs the tests as fast.
sanitized_tests() {
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1" -DTAVIX_SANITIZE=ON -DTAVIX_BUILD_BENCH=OFF >/dev/null
  cmake --build build-sanitize
  (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
}

case "${1:-run}" in
  run) exec ./build/tavix ;;
  test)
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    sanitized_tests ;;
  *) echo "usage: ./build.sh [run|test]" >&2; exit 2 ;;
esac
