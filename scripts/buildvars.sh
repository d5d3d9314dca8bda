# The build's folder and type, shared by the set-up, the tests and the benchmarks.
# Plain: build/, RelWithDebInfo. With ZV_SANITIZE=ON: build-asan/, Debug, with sanitizers.
ZV_SANITIZE="${ZV_SANITIZE:-OFF}"
if [ "$ZV_SANITIZE" = ON ]; then
  ZV_BUILD_DIR="${ZV_BUILD_DIR:-build-asan}"
  ZV_BUILD_TYPE="${ZV_BUILD_TYPE:-Debug}"
  # Qt's font set-up keeps caches for the whole run; the leak check would only report those.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
else
  ZV_BUILD_DIR="${ZV_BUILD_DIR:-build}"
  ZV_BUILD_TYPE="${ZV_BUILD_TYPE:-RelWithDebInfo}"
fi
