# Everything a fresh machine needs: `make run` builds the client and plays it against the
# built-in local server, `make test` builds everything and runs every test.
#   PRESET=debug|release|asan|clang   the CMake preset (default debug; for `make test` asan,
#                                     so the one test tree also runs every test under the
#                                     sanitizers)
#   ARGS="..."                        the client's options for `make run`
#   JOBS=N                            parallel jobs for the build and the tests; `make -jN`
#                                     sets it too (default: the build tool's own choice)
ifeq ($(origin PRESET),undefined)
test: PRESET = asan
endif
PRESET ?= debug
ARGS ?=
JOBS ?=

# One make at a time per build folder: a second one says so and waits for the first, so
# two builds never write one build state at once.
lockfile = build/.$(PRESET).lock
locked = mkdir -p build && exec 9>$(lockfile) && \
  { flock -n 9 || { echo "make: another make is using build/$(PRESET); waiting for it to finish" >&2; flock 9; }; } &&

# `make -j8` shows up as "-j8" in MAKEFLAGS inside recipes.
jobs = $(or $(JOBS),$(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))))
jobflag = $(if $(jobs),-j $(jobs))

.PHONY: all deps configure build run play test asan-test debug-test bench bench-build clean

all: build

deps:
	@bash scripts/deps.sh $(if $(filter clang fuzz,$(PRESET)),fuzz)

# The compile database of the last configured preset is linked at the root for editors.
configure: deps
	@$(locked) cmake --preset $(PRESET) >/dev/null && ln -sfn build/$(PRESET)/compile_commands.json compile_commands.json

build: configure
	@$(locked) cmake --build --preset $(PRESET) $(jobflag)

# Only the client and what it serves (the content bundles), with the standalone local server.
run: configure
	@$(locked) cmake --build --preset $(PRESET) $(jobflag) --target gameclient localserver
	./build/$(PRESET)/app/gameclient $(ARGS)

# The client against the built-in local server with its live screen: open the address it
# prints in a browser and play by clicking; Ctrl-C stops it. VIEW_PORT=N for a fixed port.
VIEW_PORT ?=
play: configure
	@$(locked) cmake --build --preset $(PRESET) $(jobflag) --target gameclient
	./build/$(PRESET)/app/gameclient --view $(VIEW_PORT) $(ARGS)

test: build
	@$(locked) ctest --preset $(PRESET) $(jobflag)

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

debug-test:
	@$(MAKE) --no-print-directory test PRESET=debug

# The release build of the benchmarks alone (CI builds this, so they keep building).
bench-build:
	@$(MAKE) --no-print-directory configure PRESET=release
	@cmake --build --preset release $(jobflag) --target benchmarks

bench: bench-build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build compile_commands.json
