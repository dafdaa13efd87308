# make run: build the logger if needed (nothing else), then start it in contest/
#   with the shipped data, which it reads from the source tree.
# make test: build everything and run every test.
# make install [PREFIX=/usr/local] [DESTDIR=...]: olm-logger, olm-adifconv, data, man pages.
# make package: a .deb in $(BUILD)/.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all build run test bench clean packages install package

all: build

packages:
	@tools/install-packages.sh

$(BUILD)/build.ninja: | packages
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target logger
	@mkdir -p contest
	cd contest && $(abspath $(BUILD))/logger

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/olm_bench

clean:
	rm -rf $(BUILD)
