BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench bench-golden bench-replicas fuzz asan clean install-automation

deps:
	@tools/install-deps

configure: deps
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD)/configure.log 2>&1 || (cat $(BUILD)/configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@tools/run-main $(BUILD)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@bench/run-all $(BUILD)

# The golden files the bench's timed exports are compared with, written
# anew from this build (after a change meant to change the exports).
bench-golden: build
	@cmake --build $(BUILD) -j $(JOBS) --target tnd_export_bench tnd_project
	@python3 bench/tnd_export.py $(BUILD) bench/out/tnd-export --regenerate

# The plain-Qt replicas of the first windows the bench measures against,
# made anew from the running programs' widget trees.
bench-replicas: build
	@python3 bench/replica.py $(BUILD) ARX_DIM ARX bench/replica_ARX_DIM.cpp
	@python3 bench/replica.py $(BUILD) VCXDIM VCX_DIM bench/replica_VCXDIM.cpp

# Lets outside programs start the suite's programs over the session bus:
# each program that serves an automation class writes its service file
# into $(XDG_DATA_HOME)/dbus-1/services (default ~/.local/share/...).
AUTOMATION_PROGRAMS ?= ARX_DIM FDXDIM LVXDIM SNXDIM TNDTEXT VCXDIM
install-automation: build
	@for p in $(AUTOMATION_PROGRAMS); do $(BUILD)/bin/$$p --register || exit 1; done

# The fuzz targets in a clang build of their own (build-fuzz), each run for
# FUZZ_SECONDS (default 300), FUZZ_AT_ONCE at a time (default all at
# once); findings go to build-fuzz/findings.
fuzz: deps
	@fuzz/run-all

# The front-end tests (CTest label "frontend": the Qt front end's tests and
# each program quitting through its menu) in a build of their own
# (build-asan) whose libraries and programs carry the address sanitizer.
# Leak reports are off: Qt and fontconfig keep what they took until exit.
ASAN_BUILD ?= build-asan
asan: deps
	@mkdir -p $(ASAN_BUILD)
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_ASAN=ON > $(ASAN_BUILD)/configure.log 2>&1 || (cat $(ASAN_BUILD)/configure.log; exit 1)
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target platform_qt_tests formsnap VTM_DIM ARX_DIM FDXDIM SNXDIM suite_data
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 ctest -L frontend --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
