# The user interface of the project: every target does its own set-up.
SECONDS ?= 60
SOAK_SECONDS ?= 240
SEED ?= 1
PACK ?=
JOBS ?= $(shell nproc)

.PHONY: play test bench fuzz soak setup release asan clean web web-serve web-test

setup:
	@bash scripts/setup.sh

release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target dollhouse

asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

play: release
	@bash scripts/play.sh $(PACK)

test: asan
	@ctest --preset asan

bench: release
	@cmake --build --preset release -j $(JOBS)
	@bash scripts/bench.sh

fuzz:
	@bash scripts/setup.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@bash scripts/fuzz.sh $(SECONDS)

soak: asan
	@for pack in content/*/pack.json; do \
	  grep -Eq '"library"[[:space:]]*:[[:space:]]*true' $$pack && continue; \
	  name=$$(basename $$(dirname $$pack)); \
	  build/asan/dollhouse soak $$name --seconds $(SOAK_SECONDS) --seed $(SEED) --out build/asan || exit 1; \
	done

# The game as a web page in build/web/, for any static host.
web:
	@bash scripts/web_build.sh

# Serves build/web/ on 127.0.0.1 for trying the page (PORT=8080 by default).
PORT ?= 8080
web-serve:
	@test -f build/web/index.html || bash scripts/web_build.sh
	@python3 scripts/web_serve.py --port $(PORT) --dir build/web

# The page in headless Chromium, played by touch and compared with the native game.
web-test:
	@bash scripts/web_test.sh

clean:
	rm -rf build
