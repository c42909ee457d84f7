# `make run` and `make test` each do the whole set-up: missing packages, configure, build, run.
JOBS ?= $(shell nproc)
RUN_DIR ?= build
TEST_DIR ?= build-san
BENCH_DIR ?= build-bench
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
ARGS ?=

.PHONY: deps run test bench fuzz clean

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

# Each fuzz target runs FUZZ_SECONDS from the fixed corpus in fuzz/corpus; what it finds new goes to
# $(FUZZ_DIR)/corpus, a failing input to $(FUZZ_DIR)/findings.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHEXRING_FUZZ=ON -DHEXRING_TESTS=OFF -DHEXRING_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	mkdir -p $(FUZZ_DIR)/findings
	for target in $(FUZZ_DIR)/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); mkdir -p $(FUZZ_DIR)/corpus/$$name; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/findings/$$name- \
	    $(FUZZ_DIR)/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(RUN_DIR) $(TEST_DIR) $(BENCH_DIR) $(FUZZ_DIR)
