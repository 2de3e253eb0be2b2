# Sourced by the scripts beside it. Makes the repository's root the current folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

heading() { printf '\n== %s\n' "$*"; }

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
}

# Runs a command as `quietly` does, and shows meanwhile that it is moving. READER is a function that looks at
# each line of the command's output, in `line`, and may set `progress` to a short count, and `status_line`
# to what a terminal shows. A terminal shows it in one line that is rewritten, and cleared at the end; a
# plain log, such as CI's, gets the count at most every 30 seconds, and so nothing from a short step.
#   with_progress READER COMMAND...
with_progress() {
    local reader=$1
    shift
    {
        local status=0
        "$@" 2>&1 || status=$?
        printf '\n%s %d\n' "$end_of_output" "$status"
    } | follow_progress "$reader"
}

end_of_output=$'\x1e''end of output, status'

follow_progress() {
    local reader=$1 line output='' progress='' status_line='' shown=$SECONDS width=0
    if [[ -t 2 ]]; then
        width=$(stty size <&2 2>/dev/null | cut -d' ' -f2)
        ((width > 1)) || width=80
    fi
    while IFS= read -r line; do
        if [[ $line == "$end_of_output "* ]]; then
            ((width == 0)) || printf '\r\e[K' >&2
            ((${line##* } == 0)) || printf '%s' "$output" >&2
            return "${line##* }"
        fi
        output+=$line$'\n'
        "$reader"
        if ((width > 0)) && [[ -n ${status_line:-$progress} ]]; then
            line=${status_line:-$progress}
            printf '\r\e[K%s' "${line:0:width-1}" >&2
        elif ((width == 0 && SECONDS - shown >= 30)) && [[ -n $progress ]]; then
            printf '  %s\n' "$progress" >&2
            shown=$SECONDS
        fi
    done
    return 1
}

# Ninja's own status line, "[120/452] Building CXX object ...".
ninja_progress() {
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || return 0
    progress="step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
    status_line=$line
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    echo "Building $preset..." >&2
    quietly cmake --preset "$preset"
    with_progress ninja_progress cmake --build --preset "$preset" ${1:+--target "$@"}
}
