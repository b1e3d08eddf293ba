#!/usr/bin/env bash
# Runs the speed benchmarks and prints one line per target: the figure
# reached, the target and whether it holds. Run by hand on a Release or
# RelWithDebInfo build, never as a test:
#
#   bash bench/ratios.sh [build folder]
#
# Each benchmark runs REPETICOES times (5 unless set) pinned to two cores;
# the figures are medians. The machine should be otherwise quiet: the
# ratios hold their yardsticks in the same runs, but a busy machine still
# widens them.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
repeticoes=${REPETICOES:-5}
nucleos=${NUCLEOS:-0,1}
saida=$(mktemp -d)
trap 'rm -rf "$saida"' EXIT

fixar() { if command -v taskset > /dev/null; then taskset -c "$nucleos" "$@"; else "$@"; fi; }

rodar() {  # program, repetitions
    QT_QPA_PLATFORM=offscreen fixar "$build/bench/$1" --benchmark_format=json \
        --benchmark_repetitions="$2" --benchmark_report_aggregates_only=true \
        > "$saida/$1.json"
}

# Lua's time for the same program, median of the repetitions, in ms.
tempo_do_lua() {
    command -v lua5.4 > /dev/null || return 0
    for _ in $(seq "$repeticoes"); do
        local inicio fim
        inicio=$(date +%s%N)
        fixar lua5.4 "$raiz/bench/script.lua"
        fim=$(date +%s%N)
        echo $(((fim - inicio) / 1000))
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] / 1000 }'
}

rodar bench_projectfile "$repeticoes"
rodar bench_page "$repeticoes"
rodar bench_large_project "$repeticoes"
rodar bench_script "$repeticoes"
# One pass over every routine at three sizes takes about four minutes, and
# the growth line is the worst of 171 ratios: three passes (TRANSICOES
# unless set) keep one noisy frame of one routine from deciding it.
rodar bench_transitions "${TRANSICOES:-3}"
lua_ms=$(tempo_do_lua)

python3 - "$saida" "$lua_ms" << 'PY'
import json, sys, os

pasta, lua_ms = sys.argv[1], sys.argv[2]

def medianas(programa):
    with open(os.path.join(pasta, programa + ".json")) as f:
        dados = json.load(f)
    return {b["run_name"]: b for b in dados["benchmarks"]
            if b.get("aggregate_name", "median") == "median"}

def linha(o_que, figura, alvo, vale):
    print(f"{o_que:<52} {figura:<18} {alvo:<12} {'holds' if vale else 'does not hold'}")

def ms(b):
    escala = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * escala

arquivo = medianas("bench_projectfile")
for nome, o_que in (("BM_CarregarProjeto", "project load"), ("BM_SalvarProjeto", "project save")):
    for paginas in (100, 1000, 10000):
        r = arquivo[f"{nome}/{paginas}/manual_time"]["vs_medida"]
        linha(f"{o_que}, {paginas} pages, x its yardstick", f"{r:.2f}x", "<= 1.5x", r <= 1.5)
    pequeno = arquivo[f"{nome}/100/manual_time"]["ms_por_pagina"]
    grande = arquivo[f"{nome}/10000/manual_time"]["ms_por_pagina"]
    linha(f"{o_que}, time per page 10,000 over 100 pages", f"{grande / pequeno:.2f}x", "<= 1.15x",
          grande / pequeno <= 1.15)

pagina = medianas("bench_page")
for nome, o_que, alvo in (("BM_PrepararPaginaDeTextos", "text page", 32),
                          ("BM_PrepararPaginaMista", "mixed page", 64)):
    b = pagina[f"{nome}/manual_time"]
    r = b["x_memcpy"]
    linha(f"{o_que} 1024x768, x one 1080p memcpy ({ms(b):.1f} ms)", f"{r:.1f}x", f"<= {alvo}x",
          r <= alvo)

grande = medianas("bench_large_project")
def crescimento(nome, pequeno, maior):
    return (ms(grande[f"{nome}/{maior}/manual_time"]) /
            ms(grande[f"{nome}/{pequeno}/manual_time"]))
for nome, o_que, pequeno, maior, alvo in (
        ("BM_MostrarPaginaDeShapes", "page shown, 20,000 over 2,000 shapes", 2000, 20000, 6),
        ("BM_MostrarPrimeiraPagina", "first page shown, 10,000 over 100 pages", 100, 10000, 3)):
    r = crescimento(nome, pequeno, maior)
    linha(o_que, f"{r:.2f}x", f"<= {alvo}x", r <= alvo)

script = medianas("bench_script")
if lua_ms:
    for nome, o_que in (("BM_ExecutarScript", "with the pump"),
                        ("BM_ExecutarScriptSemEventos", "without the pump")):
        r = ms(script[nome]) / float(lua_ms)
        linha(f"action language {o_que}, Lua 5.4's speed over ours", f"1/{r:.1f}", ">= 1/8",
              r <= 8)
else:
    linha("action language against Lua 5.4", "lua5.4 missing", ">= 1/8", False)

transicoes = medianas("bench_transitions")
def transicao(tamanho, efeito):
    return transicoes[f"BM_Transicao/{tamanho}/{efeito}/iterations:" +
                      ("40" if tamanho == "3840x2160" else "200") + "/manual_time"]
efeitos = sorted({int(nome.split("/")[2]) for nome in transicoes})
# Against the same page's memcpy at each size, the copy and the routine each
# timed from pictures flushed out of the caches, so that both meet memory at
# both sizes.
crescimentos = [(transicao("3840x2160", e)["x_memcpy"] / transicao("1920x1080", e)["x_memcpy"], e)
                for e in efeitos]
pior, efeito = max(crescimentos)
linha(f"transitions, x memcpy 4K over 1080p (worst: {efeito})", f"{pior:.2f}x", "<= 1.15x",
      pior <= 1.15)
giros = [(transicao("3840x2160", e)["x_memcpy"], e) for e in (119, 120, 121, 122, 125) if e in efeitos]
if giros:
    pior, efeito = max(giros)
    linha(f"transitions 4K, rotations x one memcpy (worst: {efeito})", f"{pior:.2f}x", "<= 3x",
          pior <= 3)
PY
