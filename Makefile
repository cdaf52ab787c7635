# Kestrane: make run | make test | make bench | make fuzz
SHELL := /bin/bash
ROOT := $(CURDIR)
BUILD := $(ROOT)/build
# The service the client talks to; the local stand-in listens here in runs and tests.
API_ORIGIN ?= http://127.0.0.1:8787
JOBS ?= $(shell nproc)
# The page-view analytics tag script the client loads after consent; the local
# service serves a stand-in, so no test or local run reaches the provider.
ANALYTICS_SCRIPT_URL ?= $(API_ORIGIN)/analytics/gtag.js
# The captcha provider's script; the local service serves a stand-in for runs and tests.
CAPTCHA_SCRIPT_URL ?= $(API_ORIGIN)/captcha/api.js
# The bank-connection provider's link script (https in a release build); the local service
# serves a stand-in for runs and tests.
PLAID_LINK_SCRIPT_URL ?= $(API_ORIGIN)/plaid/link-initialize.js

# Where the web application's own pages live (registration, the desktop sign-up hand-off's
# claim page), which the desktop app opens in the system browser. In local runs that is the
# client `make run` serves on WEB_PORT; a release build is given its public address.
WEB_PORT ?= 4173
WEB_APP_ORIGIN ?= http://127.0.0.1:$(WEB_PORT)

export API_ORIGIN WEB_PORT WEB_APP_ORIGIN

# Compiler cache, when installed: the build trees that differ only in a few
# files (the updater suite's second version of the program) or that a fresh
# clone builds again reuse each other's objects. Paths are taken relative to
# the source root, so trees at the same depth share entries.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
export CMAKE_C_COMPILER_LAUNCHER := $(CCACHE)
export CMAKE_CXX_COMPILER_LAUNCHER := $(CCACHE)
export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := true
endif

.PHONY: setup web local-service shell shell-test shell-test-tree run test bench fuzz clean FORCE

setup:
	@bash scripts/setup

# The client is built again only when its sources or the addresses it is built for changed,
# so that a second run with nothing changed neither rebuilds it nor relinks the shell.
WEB_ENV := $(API_ORIGIN) $(WEB_APP_ORIGIN) $(ANALYTICS_SCRIPT_URL) $(CAPTCHA_SCRIPT_URL) $(PLAID_LINK_SCRIPT_URL)
WEB_INPUTS := $(shell find web/src web/public web/scripts web/deploy -type f 2>/dev/null) \
  web/index.html web/package.json web/package-lock.json web/vite.config.ts web/tsconfig.json \
  $(BUILD)/web-env
LOCAL_SERVICE_INPUTS := $(shell find local-service/src -type f 2>/dev/null) \
  local-service/package.json local-service/package-lock.json local-service/tsconfig.json

# Rewritten only when the addresses differ from the last build's.
$(BUILD)/web-env: FORCE
	@mkdir -p $(BUILD)
	@echo '$(WEB_ENV)' | cmp -s - $@ || echo '$(WEB_ENV)' > $@

web: setup $(ROOT)/web/dist/index.html

# The build checks the client's types beside bundling it, but for the test run, which checks
# them in a suite of its own (web-types) so that the other suites need not wait for it.
WEB_TYPECHECK ?= 1

$(ROOT)/web/dist/index.html: $(WEB_INPUTS)
	cd web && TYPECHECK=$(WEB_TYPECHECK) VITE_API_ORIGIN=$(API_ORIGIN) VITE_WEB_APP_ORIGIN=$(WEB_APP_ORIGIN) VITE_ANALYTICS_SCRIPT_URL=$(ANALYTICS_SCRIPT_URL) VITE_CAPTCHA_SCRIPT_URL=$(CAPTCHA_SCRIPT_URL) VITE_PLAID_LINK_SCRIPT_URL=$(PLAID_LINK_SCRIPT_URL) npm run --silent build
	@touch $@

local-service: setup $(ROOT)/local-service/dist/server.js

$(ROOT)/local-service/dist/server.js: $(LOCAL_SERVICE_INPUTS)
	cd local-service && npm run --silent build
	@touch $@

FORCE:

# The application build embeds web/dist.
shell: web
	cmake -S shell -B $(BUILD)/shell -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTRANE_WEB_DIST=$(ROOT)/web/dist -DKESTRANE_TEST_BUILD=OFF >/dev/null
	cmake --build $(BUILD)/shell -j $(JOBS)

# The test build also accepts --automation (WebDriver) and the failure-injection switch.
shell-test: web
	@$(MAKE) --no-print-directory shell-test-tree

# The test build from the client as built: the test run's first step (scripts/suites),
# which runs beside the suites that need no C++ build.
shell-test-tree:
	cmake -S shell -B $(BUILD)/shell-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTRANE_WEB_DIST=$(ROOT)/web/dist -DKESTRANE_TEST_BUILD=ON >/dev/null
	cmake --build $(BUILD)/shell-test -j $(JOBS)

run: shell local-service
	@bash scripts/run-app

# The shell's test build is a step of the run (scripts/suites/05-shell-build.sh), so that the
# suites that need no C++ build start while it compiles.
test: WEB_TYPECHECK := 0
test: web local-service
	@bash scripts/test-all

bench: shell shell-test local-service
	@bash scripts/bench

# Long fuzzing of the shell's parsers (the test run replays their corpus in the unit runs):
# FUZZ_SECONDS per target, results in build/fuzz-results.
FUZZ_SECONDS ?= 300
fuzz: setup
	@rm -rf $(BUILD)/fuzz-results
	@ROOT=$(ROOT) RESULTS=$(BUILD)/fuzz-results FUZZ_SECONDS=$(FUZZ_SECONDS) \
	  bash scripts/run-suite shell-fuzz bash scripts/fuzz
	@node scripts/test-summary $(BUILD)/fuzz-results

clean:
	rm -rf $(BUILD) web/dist web/dist-brands local-service/dist
