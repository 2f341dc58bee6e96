# Everything a fresh machine needs: `make run` plays the client against the built-in
# local server, `make test` builds and runs every test.
PRESET ?= debug
ARGS ?=

.PHONY: all deps configure build run test asan-test bench clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	./build/$(PRESET)/app/gameclient $(ARGS)

test: build
	ctest --preset $(PRESET)

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
