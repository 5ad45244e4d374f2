#!/usr/bin/env bash
# Installs what is missing, builds and starts Zefra (embedded SQLite database
# by default; the program folder is build/bin).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
scripts/install-deps.sh
scripts/build.sh
build="${ZEFRA_BUILD_DIR:-$root/build}"
program="$build/bin/zefra"
if [ ! -x "$program" ]; then
    echo "Compilação concluída. O programa ainda não tem a janela principal."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Sem tela gráfica (DISPLAY): iniciando numa tela virtual (xvfb-run)."
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
