# Shortcuts for the scripts (which need no make on a fresh machine).
.PHONY: run test check play format

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

check:
	bash scripts/check.sh

play:
	bash scripts/run.sh play

format:
	find platform support core player editor tests bench \( -name '*.cpp' -o -name '*.h' \) | xargs clang-format -i
