#!/usr/bin/env bash
# What a build costs the developers, against the goals the project keeps:
#
#   build_cost.sh touch <build folder> [limit %]
#     How many of the build's objects a change to each of the two state
#     headers that used to reach most of the console rebuilds, read from the
#     deps log of a built folder (ninja records every header an object
#     read). Fails when either is above the limit (15 % unless given). The
#     test run calls it on its own build folder. The same count follows,
#     shown and not held to a limit, for the console's own header and the
#     core tables it holds, which many files read by their nature.
#   build_cost.sh clean <source folder> [jobs]
#     The CPU time (user + system, every process) of a clean Release build
#     without ccache in a fresh temporary folder, at nice and <jobs> jobs (3
#     unless given), with the load average before and during it, per object
#     and against the goal of 1,500 CPU seconds for a whole build. Run by
#     hand: it takes the better part of an hour on a loaded machine.
#   build_cost.sh sample <build folder> [jobs]
#     The CPU time of compiling a fixed sample of objects again without
#     ccache, in a built folder: the first object of each folder of the
#     console and of the tests, so that two builds of the same tree compare
#     on the same files in minutes.
set -euo pipefail

readonly goal_cpu_seconds=1500
readonly ninja=${NINJA:-ninja}
readonly headers=(console/seatmap/seatmap_state.h console/mainwin/mainwin_state.h)
readonly shown=(console/core/console.h console/core/advance_options.h console/core/core_state.h
    console/core/text_variables.h console/core/runtime_state.h console/core/color_scheme.h
    console/core/settings_tables.h console/core/folder_state.h console/core/console_requests.h
    console/core/seat_tables_state.h)

die() {
    echo "build_cost: $*" >&2
    exit 2
}

# The object files the build folder's graph makes, one per line.
objects() {
    "$ninja" -C "$1" -t targets all | sed -n 's/^\([^:]*\.o\): .*/\1/p' | sort -u
}

loadavg() {
    cut -d' ' -f1-3 /proc/loadavg
}

touch_cost() {
    local dir=$1 limit=${2:-15}
    [ -f "$dir/build.ninja" ] || die "$dir is not a Ninja build folder"
    local all deps
    all=$(mktemp)
    deps=$(mktemp)
    trap 'rm -f "$all" "$deps"' RETURN
    objects "$dir" >"$all"
    "$ninja" -C "$dir" -t deps >"$deps"
    local total recorded
    total=$(wc -l <"$all")
    # Objects the deps log knows: a folder whose build has not run through
    # would understate what a touch rebuilds.
    recorded=$(awk 'NR == FNR { want[$0] = 1; next }
                    /#deps/ { t = $1; sub(/:$/, "", t); if (t in want) n++ }
                    END { print n + 0 }' "$all" "$deps")
    [ "$total" -gt 0 ] || die "no objects in $dir"
    [ "$recorded" -eq "$total" ] ||
        die "the deps log of $dir holds $recorded of $total objects: build it first"
    echo "objects in the build: $total (load average $(loadavg))"
    local failed=0 header count
    for header in "${headers[@]}"; do
        count=$(readers "$header" "$all" "$deps")
        awk -v h="$header" -v c="$count" -v n="$total" -v l="$limit" 'BEGIN {
            p = 100 * c / n
            printf "touch %s: %d objects rebuild (%.1f %%), goal <= %d %%, ratio %.2f\n", h, c, p, l, p / l
        }'
        if [ $((count * 100)) -gt $((total * limit)) ]; then
            failed=1
        fi
    done
    for header in "${shown[@]}"; do
        count=$(readers "$header" "$all" "$deps")
        awk -v h="$header" -v c="$count" -v n="$total" 'BEGIN {
            printf "touch %s: %d objects rebuild (%.1f %%)\n", h, c, 100 * c / n
        }'
    done
    return $failed
}

# How many of the objects listed in file $2 read header $1, by the deps log
# in file $3.
readers() {
    local header=$1 count
    count=$(awk -v h="$header" 'NR == FNR { want[$0] = 1; next }
            /#deps/ { t = $1; sub(/:$/, "", t); next }
            (t in want) && ($1 == h || substr($1, length($1) - length(h)) == "/" h) { hit[t] = 1 }
            END { n = 0; for (k in hit) n++; print n }' "$2" "$3")
    [ "$count" -gt 0 ] || die "no object reads $header: is it still there?"
    echo "$count"
}

# Runs "$@" and prints the user and system CPU seconds of it and its
# children; the command's own output goes to build_cost.log in /tmp, and a
# failed build fails the measure.
cpu_seconds() {
    local TIMEFORMAT='%U %S' log=${TMPDIR:-/tmp}/build_cost.log times rc=0
    times=$(mktemp)
    { time "$@" >"$log" 2>&1 || rc=$?; } 2>"$times"
    [ $rc -eq 0 ] || die "the build failed ($rc): see $log"
    cat "$times"
    rm -f "$times"
}

clean_cost() {
    local src=$1 jobs=${2:-3}
    [ -f "$src/CMakeLists.txt" ] || die "$src holds no CMakeLists.txt"
    local dir sampler log
    dir=$(mktemp -d)
    log=$(mktemp)
    trap 'rm -rf "$dir" "$log"; [ -n "${sampler:-}" ] && kill "$sampler" 2>/dev/null; true' RETURN
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    local total before
    total=$(objects "$dir" | wc -l)
    before=$(loadavg)
    (while true; do cut -d' ' -f1 /proc/loadavg; sleep 10; done) >"$log" &
    sampler=$!
    local cpu start end
    start=$(date +%s)
    cpu=$(CCACHE_DISABLE=1 cpu_seconds nice "$ninja" -C "$dir" -j "$jobs")
    end=$(date +%s)
    kill "$sampler"
    sampler=
    awk -v cpu="$cpu" -v n="$total" -v g="$goal_cpu_seconds" -v wall=$((end - start)) \
        -v before="$before" -v j="$jobs" '
        { sum += $1; k++ }
        END {
            split(cpu, c, " ")
            all = c[1] + c[2]
            printf "clean Release build, no ccache, %d jobs: %d objects in %d s\n", j, n, wall
            printf "load average before: %s; during (1 min, mean of %d samples): %.1f\n", before, k, k ? sum / k : 0
            printf "CPU: %.0f s (user %.0f, system %.0f), %.2f s per object\n", all, c[1], c[2], all / n
            printf "goal <= %d CPU s, ratio %.2f\n", g, all / g
        }' "$log"
}

sample_cost() {
    local dir=$1 jobs=${2:-3}
    [ -f "$dir/build.ninja" ] || die "$dir is not a Ninja build folder"
    local sample=()
    mapfile -t sample < <(objects "$dir" |
        awk '/autogen|cmake_pch/ { next }
             match($0, /\.dir\/[^\/]+\//) {
                 key = substr($0, 1, RSTART + RLENGTH - 1)
                 if (!(key in seen)) { seen[key] = 1; print }
             }')
    [ ${#sample[@]} -gt 0 ] || die "no objects to sample in $dir"
    "$ninja" -C "$dir" "${sample[@]}" >/dev/null
    (cd "$dir" && rm -f "${sample[@]}")
    local before cpu
    before=$(loadavg)
    cpu=$(CCACHE_DISABLE=1 cpu_seconds nice "$ninja" -C "$dir" -j "$jobs" "${sample[@]}")
    awk -v cpu="$cpu" -v n=${#sample[@]} -v before="$before" -v after="$(loadavg)" 'BEGIN {
        split(cpu, c, " ")
        all = c[1] + c[2]
        printf "sample of %d objects, no ccache: CPU %.1f s (user %.1f, system %.1f), %.2f s per object\n", n, all, c[1], c[2], all / n
        printf "load average before: %s; after: %s\n", before, after
    }'
}

case "${1:-}" in
touch) touch_cost "${2:?build folder}" "${3:-15}" ;;
clean) clean_cost "${2:?source folder}" "${3:-3}" ;;
sample) sample_cost "${2:?build folder}" "${3:-3}" ;;
*) die "usage: build_cost.sh touch|clean|sample <folder> [limit % | jobs]" ;;
esac
