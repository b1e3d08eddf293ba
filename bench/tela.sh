#!/usr/bin/env bash
# The player as its user feels it, beside a bare Qt program (bench/tela/
# janela_nua.cpp) in the same run: start to the first page (warm and with a
# fresh HOME), Next to the first changed pixel without and with a
# transition (the first and the second turn) and the peak memory, timed
# from outside on an Xvfb screen of 1920 x 1080 by bench/tela/cronometro.cpp.
# Prints the medians of each and their ratios. Run by hand on a Release or
# RelWithDebInfo build, never as a test:
#
#   bash bench/tela.sh [build folder]
#
# Xvfb, the program and its watcher are pinned to two cores (NUCLEOS,
# 4,5 unless set; 0 and 1 are kept for CI timing); every figure is the
# median of REPETICOES runs (7 unless set), each after one warm-up run. The
# project is three 1920 x 1080 pages of one colour and a text each, without
# media; the transition is the cross-fade at the "Rápida" speed.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
repeticoes=${REPETICOES:-7}
nucleos=${NUCLEOS:-4,5}
pasta=$(mktemp -d)
xvfb=
encerrar() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    rm -rf "$pasta"
}
trap encerrar EXIT

# A prefix rather than a function, so that a server started in the
# background is the process whose id is kept.
fixar=()
if command -v taskset > /dev/null; then fixar=(taskset -c "$nucleos"); fi

cores=(204080 C06020 20A040)
x=960 y=700

# Three pages; the transition field is 0 (none) or 121 (the cross-fade),
# the speed 3.
escrever_projeto() {  # file, transition of pages 2 and 3
    {
        printf 'Projeto do Vextrona\r\n'
        printf 'config=2|2|96|1920|1080|0|1|1|0|0|0|0|1|1||0||000000|\r\n'
        printf 'fontes=|\r\n'
        local p transicao
        for p in 0 1 2; do
            transicao=$([ "$p" = 0 ] && echo 0 || echo "$2")
            printf '%05d:slide=%s|%s|0||2|0|0|0|FFFFFF|0|FFFFFF|%s|3|0|3|1|5|0||1||0||0|||\r\n' \
                "$p" "${cores[$p]}" "${cores[$p]}" "$transicao"
            printf '%05d:texto0001=Página %d|40|40|Arial|32|1|0|FFFFFF|0|3|000000||10|FFFFB7|0|FF0000|1||||\r\n' \
                "$p" $((p + 1))
        done
    } | iconv -f UTF-8 -t CP1252 > "$1"
}
escrever_projeto "$pasta/sem.vxp" 0
escrever_projeto "$pasta/com.vxp" 121

tela=99
while [ -e "/tmp/.X$tela-lock" ]; do tela=$((tela + 1)); done
"${fixar[@]}" Xvfb ":$tela" -screen 0 1920x1080x24 -br -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$tela"
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.05; done

# One run of the watcher; with "nova" under a HOME made for it.
medir() {  # home (quente | nova), program and arguments
    local casa=$1
    shift
    if [ "$casa" = nova ]; then
        local nova
        nova=$(mktemp -d "$pasta/casa.XXXXXX")
        "${fixar[@]}" env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$nova" \
            "$build/bench/cronometro" "$x" "$y" "${cores[@]}" -- "$@"
        rm -rf "$nova"
    else
        "${fixar[@]}" "$build/bench/cronometro" "$x" "$y" "${cores[@]}" -- "$@"
    fi
}

serie() {  # name, home, program and arguments
    local nome=$1
    shift
    medir "$@" > /dev/null 2>&1
    for _ in $(seq "$repeticoes"); do echo "$nome $(medir "$@" 2> /dev/null)"; done
}

{
    serie nua quente "$build/bench/janela_nua" "${cores[@]}"
    serie player quente "$build/bin/quillor" "$pasta/sem.vxp"
    serie nua_transicao quente "$build/bench/janela_nua" "${cores[@]}" --transicao
    serie player_transicao quente "$build/bin/quillor" "$pasta/com.vxp"
    serie nua_casa_nova nova "$build/bench/janela_nua" "${cores[@]}"
    serie player_casa_nova nova "$build/bin/quillor" "$pasta/sem.vxp"
} > "$pasta/medidas.txt"

python3 - "$pasta/medidas.txt" << 'PY'
import statistics, sys

series = {}
for linha in open(sys.argv[1]):
    nome, *campos = linha.split()
    medidas = dict(campo.split("=") for campo in campos)
    for chave, valor in medidas.items():
        series.setdefault(nome, {}).setdefault(chave, []).append(float(valor))

def mediana(serie, chave):
    return statistics.median(series[serie][chave])

def linha(o_que, player, nua, unidade, alvo=None):
    p, n = mediana(*player), mediana(*nua)
    r = p / n
    veredito = "" if alvo is None else f"<= {alvo}x  " + ("holds" if r <= alvo else "does not hold")
    print(f"{o_que:<44} {p:9.1f} {n:9.1f} {unidade:<3} {r:6.2f}x  {veredito}")

print(f"{'':<44} {'player':>9} {'bare':>9}")
linha("start to the first page, warm", ("player", "inicio"), ("nua", "inicio"), "ms", 1.5)
linha("start to the first page, fresh HOME", ("player_casa_nova", "inicio"),
      ("nua_casa_nova", "inicio"), "ms", 2)
for virada in ("1", "2"):
    linha(f"Next, no transition, turn {virada}", ("player", "virada" + virada),
          ("nua", "virada" + virada), "ms", 1.5)
for virada in ("1", "2"):
    linha(f"Next, cross-fade, turn {virada}", ("player_transicao", "virada" + virada),
          ("nua_transicao", "virada" + virada), "ms")
primeira, segunda = (mediana("player_transicao", "virada" + v) for v in "12")
print(f"{'cross-fade, first turn over the second':<44} {primeira / segunda:27.2f}x  <= 1.0x (within noise)")
linha("peak memory, no transition", ("player", "pico_kb"), ("nua", "pico_kb"), "kB", 1.5)
linha("peak memory, cross-fade", ("player_transicao", "pico_kb"), ("nua_transicao", "pico_kb"), "kB")
PY
