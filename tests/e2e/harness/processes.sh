# shellcheck shell=bash
# Finding and ending the processes that a scenario has started, and no others.

# Everything this scenario starts carries this mark in its environment, so that
# a process found later can be told to be ours before it is ended, and so that
# anything the program leaves running behind it can be found.
export VARLO_SCENARIO_MARK="$$-$RANDOM$RANDOM"
pids=()

ours() {
    grep -qzxF "VARLO_SCENARIO_MARK=$VARLO_SCENARIO_MARK" "/proc/$1/environ" 2>/dev/null
}
# What the kernel says of a process, from its state on: "S 1234 ...", with the
# state first and the parent's id second. Read from /proc, so that the scenario
# does not need procps.
process_stat() {
    local line
    { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    echo "${line##*) }"
}
alive() {
    local stat
    stat=$(process_stat "$1") || return 1
    [[ $stat != Z* ]]
}
ended() { ! alive "$1"; }
parent_of() {
    local stat
    stat=$(process_stat "$1") || return 1
    stat=${stat#* }
    echo "${stat%% *}"
}
command_of() {
    tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null || true
}
stop_process() {
    local pid=$1 i
    alive "$pid" && ours "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || return 0
        sleep 0.1
    done
    log "process $pid did not end on TERM; killing it"
    kill -KILL "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || return 0
        sleep 0.1
    done
}
# A process this scenario's own shell started, directly or not; what is marked but
# not below it has been left behind by something, e.g. a daemon.
below_scenario() {
    local pid=$1
    while ((pid > 1)); do
        pid=$(parent_of "$pid") || return 1
        [[ -n $pid ]] || return 1
        ((pid == $$)) && return 0
    done
    return 1
}
left_behind() {
    local file pid
    for file in $(grep -lzxF "VARLO_SCENARIO_MARK=$VARLO_SCENARIO_MARK" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        alive "$pid" && ! below_scenario "$pid" && echo "$pid"
    done
    return 0
}
