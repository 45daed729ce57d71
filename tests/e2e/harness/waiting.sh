# shellcheck shell=bash
# The log, failing, and waits that always end.

now_ms() { echo $(($(date +%s%N) / 1000000)); }
started_ms=$(now_ms)
# Every wait ends by this many seconds after the start, well before CTest
# would kill the scenario and leave its display behind.
budget_s=150

log() {
    local ms=$(($(now_ms) - started_ms))
    printf '[%3d.%03ds] %s\n' $((ms / 1000)) $((ms % 1000)) "$*"
}
fail() {
    log "FAILED: $*"
    exit 1
}

# Polls a check every 0.05 s until it holds, for at most the given seconds.
wait_for() {
    local what=$1 limit=$2
    shift 2
    local deadline=$(($(now_ms) + limit * 1000)) last=$((started_ms + budget_s * 1000))
    ((deadline < last)) || deadline=$last
    until "$@"; do
        (($(now_ms) < deadline)) || fail "gave up after ${limit}s waiting for $what"
        sleep 0.05
    done
}
