# Shortcuts over the CMake presets. Each target first installs whatever packages.txt lists and the machine lacks.
# ARGS goes to the program that a target runs: make play ARGS='--size 720x1280', make test ARGS='-R Save'.

.PHONY: build play test bench packages clean

JOBS ?= $(shell nproc)
RELEASE := build/release
COMPILE := cmake --build $(RELEASE) --parallel $(JOBS) --target

build: $(RELEASE)/build.ninja
	$(COMPILE) programs

play: $(RELEASE)/build.ninja
	$(COMPILE) vantrel
	$(RELEASE)/vantrel $(ARGS)

test: $(RELEASE)/build.ninja
	$(COMPILE) all
	ctest --preset release --parallel $(JOBS) $(ARGS)

bench: $(RELEASE)/build.ninja
	$(COMPILE) vantrel-bench
	$(RELEASE)/bench/vantrel-bench $(ARGS)

$(RELEASE)/build.ninja: | packages
	cmake --preset release

packages:
	@scripts/install-packages

clean:
	rm -rf build
