# shellcheck shell=bash
# What .ci/run's steps share: the run's temporary folder, the step
# headings, jobs that run at once, and the count of fused multiply-adds in
# a program.  Sourced by .ci/run.

# The run's own temporary folder, which .ci/run removes at its end.
work=$(mktemp -d)

# `step WORDS...`: a heading for the step that follows, with the time so far.
step() { printf '\n=== %s (at %d s)\n' "$*" "$SECONDS"; }

# Jobs that run at once: `job NAME COMMAND...` starts one, its output in a
# log of its own; `jobs_done` waits for all of them and shows the end of
# each log, all of a failed job's, and fails if any job did.
declare -A job_pids=()
job() {
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 &
    job_pids[$name]=$!
}
jobs_done() {
    local name failed=0
    for name in $(printf '%s\n' "${!job_pids[@]}" | sort); do
        if wait "${job_pids[$name]}"; then
            printf -- '--- %s: passed\n' "$name"
            grep -E '^[0-9]+% tests passed' "$work/$name.log" || tail -n 1 "$work/$name.log"
        else
            printf -- '--- %s: FAILED\n' "$name"
            cat "$work/$name.log"
            failed=1
        fi
    done
    job_pids=()
    return "$failed"
}

# `fused_multiply_adds PROGRAM`: how many double-precision fused
# multiply-add instructions x86-64's PROGRAM holds.
fused_multiply_adds() {
    objdump -d "$1" | grep -c -E '\svfn?m(add|sub)[0-9]+sd\s' || true
}
