# Shortcuts over the CMake presets. Each target first installs whatever packages.txt lists and the machine lacks.
# ARGS goes to the program that a target runs: make play ARGS='--size 720x1280', make test ARGS='-R Save'.

.PHONY: build play test bench campaign sweep sheets pipeline-states tidy packages clean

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
	$(COMPILE) vantrel vantrel-bench vantrel-budget
	$(RELEASE)/bench/vantrel-bench
	strip -o $(RELEASE)/bench/vantrel-stripped $(RELEASE)/vantrel
	$(RELEASE)/bench/vantrel-budget --binary $(RELEASE)/bench/vantrel-stripped $(ARGS)

campaign: $(RELEASE)/build.ninja
	$(COMPILE) vantrel-campaign
	$(RELEASE)/vantrel-campaign play $(ARGS)

sweep: $(RELEASE)/build.ninja
	$(COMPILE) vantrel-campaign
	$(RELEASE)/vantrel-campaign sweep $(ARGS)

sheets: $(RELEASE)/build.ninja
	$(COMPILE) vantrel-campaign
	$(RELEASE)/vantrel-campaign sheets build/sheets $(ARGS)
	$(RELEASE)/vantrel-campaign cars build/sheets $(ARGS)

# Records anew what each level warms up. Run it after adding a shader, a keyword or a level.
pipeline-states: $(RELEASE)/build.ninja
	$(COMPILE) vantrel-tool
	$(RELEASE)/vantrel-tool record-states --out src/content/Recorded.graphicsstate

# Lists what clang-tidy finds; ARGS names folders to check (all code by default), as in make tidy ARGS=src/track.
tidy: | packages
	JOBS=$(JOBS) scripts/tidy $(ARGS)

$(RELEASE)/build.ninja: | packages
	cmake --preset release

packages:
	@scripts/install-packages

clean:
	rm -rf build
