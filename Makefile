# make run: build if needed, then start the logger in contest/ with the shipped data.
# make test: build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all build run test bench clean packages

all: build

packages:
	@tools/install-packages.sh

$(BUILD)/build.ninja: | packages
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p contest
	cd contest && ../$(BUILD)/logger

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/olm_bench

clean:
	rm -rf $(BUILD)
