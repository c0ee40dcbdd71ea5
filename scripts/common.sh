# Sourced by the other scripts: moves to the project's root and picks the build.
# PRESET is release (the default), dev or sanitize.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${PRESET:-release}
build=build
[[ $preset == release ]] || build=build-$preset
