#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "${OHMIRA_BUILD_DIR:-build}/bin/ohmira" "$@"
