# SPDX-License-Identifier: MIT
# Speed, robustness and random use:
#   make bench           benchmarks in Release, then the summary table
#   make fuzz            each fuzzer for FUZZ_SECONDS (60)
#   make test-sanitized  every test, built with ASan and UBSan
#   make soak            SOAK_ACTIONS (100000) random actions on the window
#                        built with ASan and UBSan, seeded by SOAK_SEED
#                        (a random seed, printed, when empty), in the
#                        SOAK_LOCALES taken in turn; a locale whose thousands
#                        separator is several bytes in UTF-8 (U+202F) tries
#                        the code-point handling of every conversion:
#                          make soak SOAK_LOCALES=fr_FR.UTF-8,it_IT.UTF-8

FUZZ_SECONDS ?= 60
SOAK_ACTIONS ?= 100000
SOAK_SEED ?=
SOAK_LOCALES ?= it_IT.UTF-8,en_US.UTF-8
BENCH_RUNS ?= 21

BENCH_TARGETS := number_bench compartment_bench inventory_edit_bench chain_bench idle_clip_bench startup_calcolo startup_plain_qt startup_bare \
                 startup_bench report_bench report_files_bench calcolo-report bench_summary
# name:corpus:dictionary ("-" for none); corpora in fuzz/corpus/, dictionaries fuzz/*.dict.
FUZZERS := avi_reader_fuzz:avi:avi text_to_number_fuzz:text_to_number:number \
           typed_number_fuzz:typed_number:number \
           str_to_float_fuzz:str_to_float:number number_to_text_fuzz:number_to_text:- \
           replay_script_fuzz:replay_script:replay_script \
           calcolo_file_fuzz:calcolo_file:calcolo_file \
           compartment_fuzz:compartment:compartment

# LeakSanitizer stays on. Its tracking of dynamically loaded modules' thread
# storage is broken under this glibc and crashes its own leak check at exit
# ("Tracer caught signal 11"), so that tracking is off; third-party leaks
# only are suppressed.
SANITIZER_ENV := ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS=suppressions=$(CURDIR)/tools/soak/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: bench fuzz test-sanitized sanitized-configure soak

bench: deps
	$(call install_packages,libbenchmark-dev)
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCALCOLO_BENCH=ON -DCALCOLO_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j$(JOBS) --target $(BENCH_TARGETS)
	rm -f $(BUILD)-bench/summary.tsv
	cd $(BUILD)-bench && export CALCOLO_BENCH_SUMMARY="$$PWD/summary.tsv" LC_ALL=it_IT.UTF-8 \
	    QT_QPA_PLATFORM="$${QT_QPA_PLATFORM:-offscreen}" && \
	    bench/number_bench && bench/compartment_bench && bench/inventory_edit_bench && bench/chain_bench && bench/idle_clip_bench && \
	    bench/startup_bench --calcolo bench/startup_calcolo --plain-qt bench/startup_plain_qt \
	        --bare bench/startup_bare --runs $(BENCH_RUNS) && \
	    bench/report_bench && bench/report_files_bench --report tools/calcolo-report
	@echo
	@$(BUILD)-bench/bench/bench_summary $(BUILD)-bench/summary.tsv

fuzz:
	$(call install_packages,cmake make clang libclang-rt-dev libgmp-dev)
	CC=clang CXX=clang++ cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j$(JOBS)
	cd $(BUILD)-fuzz && ctest --output-on-failure
	@set -e; for fuzzer in $(FUZZERS); do \
	    name=$${fuzzer%%:*}; rest=$${fuzzer#*:}; corpus=$${rest%%:*}; dict=$${rest#*:}; \
	    options=""; [ "$$dict" = - ] || options="-dict=fuzz/$$dict.dict"; \
	    mkdir -p $(BUILD)-fuzz/corpus/$$corpus $(BUILD)-fuzz/artifacts; \
	    echo "== $$name for $(FUZZ_SECONDS) s (new inputs in $(BUILD)-fuzz/corpus/$$corpus)"; \
	    $(BUILD)-fuzz/$$name $$options -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(BUILD)-fuzz/artifacts/$$name- \
	        $(BUILD)-fuzz/corpus/$$corpus fuzz/corpus/$$corpus; \
	done

sanitized-configure: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Release -DCALCOLO_SANITIZE=ON $(CMAKE_FLAGS)

test-sanitized: sanitized-configure
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j$(JOBS)

soak: sanitized-configure
	cmake --build $(BUILD)-asan -j$(JOBS) --target calcolo-replay calcolo-soak soak_invariants_test
	$(SANITIZER_ENV) $(BUILD)-asan/tools/soak/soak_invariants_test --gtest_brief=1
	$(SANITIZER_ENV) $(BUILD)-asan/tools/soak/calcolo-soak --replay $(BUILD)-asan/tools/calcolo-replay \
	    --actions $(SOAK_ACTIONS) --seed "$(SOAK_SEED)" --locales $(SOAK_LOCALES) \
	    --work $(BUILD)-asan/soak-work
