# The two commands for users: `make run` builds and starts Kestrane,
# `make test` builds and runs every test. Both install what is missing first.
.PHONY: deps build test run bench asan-test windows-test asan-windows-test fuzz clean

JOBS ?= $(shell nproc)

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The JACK tests run on their own after the rest: nothing else competes for
# the processor while MIDI crosses the test server.
test: build
	scripts/with-jack sh -c 'ctest --preset default -j $(JOBS) -LE jack && ctest --preset default -L jack'

# Only the program: the benchmarks and tools are built by their own commands.
run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target Kestrane
	scripts/run-kestrane build/release/app/Kestrane

bench: deps
	cmake --preset release -DKESTRANE_BENCH=ON
	cmake --build --preset release -j $(JOBS)
	scripts/with-jack scripts/run-benchmarks build/release

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	scripts/with-jack sh -c 'ctest --preset asan -j $(JOBS) -LE jack && ctest --preset asan -L jack'

windows-test: deps
	cmake --preset windows-transport
	cmake --build --preset windows-transport -j $(JOBS)
	scripts/with-jack sh -c 'ctest --preset windows-transport -j $(JOBS) -LE jack && ctest --preset windows-transport -L jack'

# The polling thread and its hand-off to the GUI thread under the sanitizers.
asan-windows-test: deps
	cmake --preset asan-windows
	cmake --build --preset asan-windows -j $(JOBS)
	scripts/with-jack sh -c 'ctest --preset asan-windows -j $(JOBS) -LE jack && ctest --preset asan-windows -L jack'

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers build/fuzz $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf build
