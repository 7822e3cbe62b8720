# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start Lyrentis
# make test  - install what is missing, build with sanitizers, run every test
# make bench - build optimised and run the benchmarks

JOBS ?= $(shell nproc)
RELEASE := build/release
TESTING := build/test

.PHONY: setup run test bench build clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLYRENTIS_TESTS=OFF -DLYRENTIS_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(RELEASE)/app/lyrentis

test: setup
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLYRENTIS_SANITIZE=ON -DLYRENTIS_TESTS=ON
	cmake --build $(TESTING) -j $(JOBS)
	cd $(TESTING) && ctest --output-on-failure -j $(JOBS)

bench: build
	bash bench/run.sh $(RELEASE)

clean:
	rm -rf build
