# make test     install what is missing, build, run every test
# make example  install what is missing, build, run the program on examples/
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
export BUILD_DIR

.PHONY: setup build test test-sanitize example bench bench-fit clean

setup:
	@scripts/setup

build: setup
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) </dev/null

# The same tests in a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer. Debug
# information is kept to line tables (-g1): enough for the sanitizers' reports, and a fraction of
# the disk that full information takes in the test executables.
# This build is configured with an install prefix inside its own folder and has an administrator
# setting installed there (by its quelt-admin-password, from standard input), so that its tests run
# on an installation with a setting, where those of `make test` usually run without one; no system
# file is touched.
ASAN_PREFIX = $(abspath $(BUILD_DIR)-asan/prefix)
test-sanitize: setup
	cmake -S . -B $(BUILD_DIR)-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUELT_SANITIZE=ON \
	  -DQUELT_BENCH=OFF -DCMAKE_INSTALL_PREFIX=$(ASAN_PREFIX) >/dev/null
	cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	echo 'Sanit.CI@12' | $(BUILD_DIR)-asan/quelt-admin-password >/dev/null
	test -s $(ASAN_PREFIX)/etc/quelt/admin.hash
	cd $(BUILD_DIR)-asan && ctest --output-on-failure -j $(JOBS) </dev/null

# The example needs the programs alone (quelt and quelt-admin-password, what `cmake --install`
# installs): none of the tests or benchmarks is built for it.
example: setup
	cmake --build $(BUILD_DIR) -j $(JOBS) --target programs
	@scripts/run-example

bench: build
	$(BUILD_DIR)/bench/quelt-bench

# The method-6 fit on the shared comparison points against the scipy reference beside them, as a
# ratio of times measured in one run (the reference needs python3-scipy).
bench-fit: setup
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quelt-bench
	bench/fit_ratio.py $(BUILD_DIR)/bench/quelt-bench

clean:
	rm -rf $(BUILD_DIR)
