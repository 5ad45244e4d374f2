#!/usr/bin/env bash
# Starts (or stops) the real servers the tests use, on loopback, each with its
# own data folder and port: MariaDB, Firebird 3 and CUPS with a PDF printer.
#   scripts/test-servers.sh start <folder>   writes <folder>/env with the addresses
#   scripts/test-servers.sh stop <folder>    stops what start started
# The ERP simulator needs no start here: the tests run it in-process.
# <folder>/env holds the Firebird administrator's password of this machine: it
# is readable by its owner only and removed by stop.
set -uo pipefail
cmd="${1:-}"
dir="${2:-}"
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "uso: $0 start|stop <pasta>"; exit 2; }
# The servers outlive the caller's working folder: they get absolute paths.
dir="$(realpath -m -- "$dir")"

free_port() {
    python3 - <<'PY'
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

wait_for() {  # wait_for <seconds> <command...>
    local t=$1; shift
    for _ in $(seq 1 $((t * 5))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
    return 1
}

start_mariadb() {
    local d="$dir/mariadb" port
    port=$(free_port)
    rm -rf "$d"; mkdir -p "$d/data"
    mariadb-install-db --no-defaults --datadir="$d/data" --user="$(id -un)" \
        --auth-root-authentication-method=normal >"$d/install.log" 2>&1 || { echo "MariaDB: falha na instalação"; cat "$d/install.log"; return 1; }
    mariadbd --no-defaults --datadir="$d/data" --socket="$d/sock" --port="$port" \
        --bind-address=127.0.0.1 --user="$(id -un)" --skip-log-bin >"$d/server.log" 2>&1 &
    echo $! >"$d/pid"
    wait_for 60 mariadb --no-defaults -S "$d/sock" -uroot -e "select 1" || { echo "MariaDB não subiu"; cat "$d/server.log"; return 1; }
    mariadb --no-defaults -S "$d/sock" -uroot -e "
        CREATE DATABASE zefra_test CHARACTER SET utf8mb4;
        CREATE USER 'zefra'@'127.0.0.1' IDENTIFIED BY 'zefra_teste';
        CREATE USER 'zefra'@'localhost' IDENTIFIED BY 'zefra_teste';
        GRANT ALL ON *.* TO 'zefra'@'127.0.0.1';
        GRANT ALL ON *.* TO 'zefra'@'localhost';" || return 1
    cat >>"$dir/env" <<ENV
export ZEFRA_TEST_MARIADB_HOST=127.0.0.1
export ZEFRA_TEST_MARIADB_PORT=$port
export ZEFRA_TEST_MARIADB_USER=zefra
export ZEFRA_TEST_MARIADB_PASSWORD=zefra_teste
export ZEFRA_TEST_MARIADB_DATABASE=zefra_test
ENV
    echo "MariaDB em 127.0.0.1:$port"
}

start_firebird() {
    local d="$dir/firebird" port pw
    port=$(free_port)
    rm -rf "$d"; mkdir -p "$d/db"
    pw=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password 2>/dev/null)
    [ -n "$pw" ] || { echo "Firebird: senha do SYSDBA não encontrada"; return 1; }
    chmod 777 "$d" "$d/db"
    /usr/sbin/firebird -p "$port" >"$d/server.log" 2>&1 &
    echo $! >"$d/pid"
    # The statement goes in on standard input, so the password shows in no
    # process's command line.
    fb_create() {
        printf "create database '127.0.0.1/%s:%s' user 'SYSDBA' password '%s' default character set UTF8;\n" \
            "$port" "$d/db/zefra.fdb" "$pw" | isql-fb -q
    }
    wait_for 30 fb_create || { echo "Firebird não subiu"; cat "$d/server.log"; return 1; }
    chmod 666 "$d/db/zefra.fdb" 2>/dev/null
    cat >>"$dir/env" <<ENV
export ZEFRA_TEST_FIREBIRD_HOST=127.0.0.1
export ZEFRA_TEST_FIREBIRD_PORT=$port
export ZEFRA_TEST_FIREBIRD_USER=SYSDBA
export ZEFRA_TEST_FIREBIRD_PASSWORD=$pw
export ZEFRA_TEST_FIREBIRD_DATABASE=$d/db/zefra.fdb
ENV
    echo "Firebird em 127.0.0.1:$port"
}

cups_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

start_cups() {
    local d="$dir/cups"
    rm -rf "$d"; mkdir -p "$d"
    if ! cups_running; then
        cupsd -f >"$d/server.log" 2>&1 &
        echo $! >"$d/pid"
        wait_for 30 cups_running || { echo "CUPS não subiu"; cat "$d/server.log"; return 1; }
    fi
    lpadmin -p ZefraPDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd || return 1
    local out
    out=$(sed -n 's/^Out \(.*\)$/\1/p' /etc/cups/cups-pdf.conf | head -1)
    [ -n "$out" ] || out='${HOME}/PDF'
    out=$(printf '%s' "$out" | sed "s|\${HOME}|$HOME|")
    mkdir -p "$out" /var/spool/cups-pdf/ANONYMOUS 2>/dev/null
    cat >>"$dir/env" <<ENV
export ZEFRA_TEST_PRINTER=ZefraPDF
export ZEFRA_TEST_PRINTER_OUT=$out
ENV
    echo "CUPS com a fila ZefraPDF (PDFs em $out)"
}

stop_all() {
    for s in mariadb firebird cups; do
        local f="$dir/$s/pid"
        [ -f "$f" ] || continue
        kill "$(cat "$f")" 2>/dev/null
        for _ in $(seq 1 50); do kill -0 "$(cat "$f")" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$(cat "$f")" 2>/dev/null
        rm -f "$f"
    done
    rm -f "$dir/env"
}

case "$cmd" in
    start)
        mkdir -p "$dir"
        (umask 077; : >"$dir/env")
        chmod 600 "$dir/env"
        ok=0
        start_mariadb || ok=1
        start_firebird || ok=1
        start_cups || ok=1
        exit $ok ;;
    stop) stop_all ;;
    *) echo "uso: $0 start|stop <pasta>"; exit 2 ;;
esac
