#!/usr/bin/env bash
# Installs what is missing, builds, starts the test servers on loopback and
# runs every test through ctest. Extra arguments go to ctest (e.g. -R Ini).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
scripts/install-deps.sh
scripts/build.sh
build="${ZEFRA_BUILD_DIR:-$root/build}"
servers="$build/test-servers"
trap 'scripts/test-servers.sh stop "$servers"' EXIT
if ! scripts/test-servers.sh start "$servers"; then
    echo "Falha ao iniciar os servidores de teste."
    exit 1
fi
# shellcheck disable=SC1091
source "$servers/env"
export ZEFRA_REQUIRE_SERVERS=1
shared="$(cd "$root/.." && pwd)/shared/fixtures"
if [ ! -d "$shared" ]; then
    echo "Pasta de amostras ausente: $shared (os testes que a leem são pulados)."
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
