# The two set-up commands: `make run` and `make test`.
.PHONY: run test setup build-release build-debug clean

PRESET_DEBUG := debug
PRESET_RELEASE := release
# A short fuzzing pass per target runs before the tests.
FUZZ_SECONDS ?= 15

setup:
	bash scripts/setup.sh

build-release: setup
	cmake --preset $(PRESET_RELEASE)
	cmake --build --preset $(PRESET_RELEASE)

build-debug: setup
	cmake --preset $(PRESET_DEBUG)
	cmake --build --preset $(PRESET_DEBUG)

run: build-release
	./build/release/app/idle-hero $(ARGS)

test: build-debug
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh
	ctest --preset $(PRESET_DEBUG)

clean:
	rm -rf build
