# Sourced by the other scripts: moves to the project's root and picks the build.
# PRESET is release (the default), dev or sanitize.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${PRESET:-release}
build=build
[[ $preset == release ]] || build=build-$preset
# For the sanitizer builds: what system libraries keep until exit is no leak of ours.
[[ ${LSAN_OPTIONS:-} == *tests/leaks.supp* ]] ||
    export LSAN_OPTIONS="suppressions='$PWD/tests/leaks.supp'${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
