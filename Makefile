# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start Lyrentis
# make test  - install what is missing, build with sanitizers, run every test
# make check - the same build, then only the quick tests (CTest labels unit and gui)
# make bench - build optimised and run the benchmarks
# make package - build optimised and make a Debian package (build/package/lyrentis_*.deb)
# make install - build optimised and install under /usr/local (PREFIX=... for elsewhere)

JOBS ?= $(shell nproc)
RELEASE := build/release
TESTING := build/test
PACKAGE := build/package
PREFIX ?= /usr/local

.PHONY: setup run test check test-build bench build package install clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLYRENTIS_TESTS=OFF -DLYRENTIS_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(RELEASE)/app/lyrentis

test-build: setup
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLYRENTIS_SANITIZE=ON -DLYRENTIS_TESTS=ON
	cmake --build $(TESTING) -j $(JOBS)

test: test-build
	cd $(TESTING) && ctest --output-on-failure -j $(JOBS)

# The tests that answer within a couple of minutes: no real-time playback, browser, crash
# rounds, libFuzzer build, format check, install or mDNS daemon (see each test's LABELS).
check: test-build
	cd $(TESTING) && ctest --output-on-failure -j $(JOBS) -L '^(unit|gui)$$'

bench: build
	bash bench/run.sh $(RELEASE)

# Release build of the program alone, without sanitizers, tests or benchmarks; CPack
# installs it under /usr and packs the tree.
package: setup
	cmake -S . -B $(PACKAGE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLYRENTIS_SANITIZE=OFF \
		-DLYRENTIS_TESTS=OFF -DLYRENTIS_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE) -j $(JOBS) --target package

install: build
	cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf build
