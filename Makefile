# `make run` and `make test` each do the whole set-up: missing packages, configure, build, run.
JOBS ?= $(shell nproc)
RUN_DIR ?= build
TEST_DIR ?= build-san
BENCH_DIR ?= build-bench
ARGS ?=

.PHONY: deps run test bench clean

deps:
	@scripts/install-deps.sh

run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXRING_TESTS=OFF -DHEXRING_BENCH=OFF
	cmake --build $(RUN_DIR) --target hexring -j $(JOBS)
	./$(RUN_DIR)/app/hexring $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXRING_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXRING_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	for b in $(BENCH_DIR)/bench/*_bench; do $$b; done

clean:
	rm -rf $(RUN_DIR) $(TEST_DIR) $(BENCH_DIR)
