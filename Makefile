# Kestrane: make run | make test | make bench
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

export API_ORIGIN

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

.PHONY: setup web local-service shell shell-test run test bench clean

setup:
	@bash scripts/setup

web: setup
	cd web && VITE_API_ORIGIN=$(API_ORIGIN) VITE_ANALYTICS_SCRIPT_URL=$(ANALYTICS_SCRIPT_URL) VITE_CAPTCHA_SCRIPT_URL=$(CAPTCHA_SCRIPT_URL) npm run --silent build

local-service: setup
	cd local-service && npm run --silent build

# The application build embeds web/dist.
shell: web
	cmake -S shell -B $(BUILD)/shell -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTRANE_WEB_DIST=$(ROOT)/web/dist -DKESTRANE_TEST_BUILD=OFF >/dev/null
	cmake --build $(BUILD)/shell -j $(JOBS)

# The test build also accepts --automation (WebDriver) and the failure-injection switch.
shell-test: web
	cmake -S shell -B $(BUILD)/shell-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTRANE_WEB_DIST=$(ROOT)/web/dist -DKESTRANE_TEST_BUILD=ON >/dev/null
	cmake --build $(BUILD)/shell-test -j $(JOBS)

run: shell local-service
	@bash scripts/run-app

test: shell-test local-service
	@bash scripts/test-all

bench: shell shell-test local-service
	@bash scripts/bench

clean:
	rm -rf $(BUILD) web/dist web/dist-brands local-service/dist
