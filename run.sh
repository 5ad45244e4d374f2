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
    echo "Compilação concluída, mas $program não foi gerado."
    exit 1
fi
# The program folder is build/bin: Zefra writes its first-run "Config.INI"
# (embedded SQLite) there and lists the accounts of "Aplicativos.ini".
accounts="$(dirname "$program")/Aplicativos.ini"
if [ ! -f "$accounts" ]; then
    cat > "$accounts" <<'EOF'
; Contas do ERP Omie que o Zefra lista ao abrir: uma seção por conta.
; Para cadastrar uma conta, copie o exemplo abaixo sem os ";" do começo das
; linhas e troque pelos dados da conta (a chave secreta é cifrada pelo Zefra
; na primeira leitura). Depois abra o Zefra de novo.
;
;[Loja Centro]
;NOME=Loja Centro
;APP_KEY=1234567890123
;APP_SECRET=chave secreta como o Omie mostra
;CNPJ=12.345.678/0001-90
;CODIGO=001
;EMAIL_CONTRATO=contrato@empresa.com.br
EOF
    echo "Contas do ERP: cadastre-as em $accounts"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Sem tela gráfica (DISPLAY): iniciando numa tela virtual (xvfb-run)."
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
