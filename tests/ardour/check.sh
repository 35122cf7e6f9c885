#!/usr/bin/env bash
# Ardour, a host that nobody here wrote, scans the Linux libraries that the build lists, offers each with its own
# identifier, plays tones through each in a headless session and gets every parameter back from a saved session.
# Needs the Linux build and the package ardour. With KEEP_ARDOUR_WORK=1 the session and Ardour's caches stay.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/linux
ardour_libraries=/usr/lib/ardour7
scanner=$ardour_libraries/ardour-vst-scanner
session_tool=ardour7-lua

fail() {
    printf 'Ardour: %s\n' "$@" >&2
    exit 1
}

[[ -x $scanner ]] && command -v "$session_tool" >/dev/null || fail "the package ardour is not installed"
[[ -f $build/deliverables.txt ]] || fail "no list of deliverables in $build"
mapfile -t deliverables <"$build/deliverables.txt"

# Ardour keeps its caches and finds the test processors under HOME; the copies keep the build's times as they are.
work=$(mktemp -d)
trap '[[ -n ${KEEP_ARDOUR_WORK:-} ]] && echo "Ardour: kept $work" || rm -rf "$work"' EXIT
export HOME=$work/home LXVST_PATH=$work/plugins
mkdir -p "$HOME/.config/ardour7/scripts" "$LXVST_PATH"
cp tests/ardour/test_tone.lua tests/ardour/test_meter.lua "$HOME/.config/ardour7/scripts/"
for deliverable in "${deliverables[@]}"; do
    [[ -f $build/plugins/$deliverable.so ]] || fail "$deliverable is listed but not built"
    cp "$build/plugins/$deliverable.so" "$LXVST_PATH/"
done
# Ardour lists a library only when it is older than its scan.
touch -d '1 minute ago' "$LXVST_PATH"/*.so

# Each library is scanned alone, so that a crash or a hang is its own.
declare -A identifier_of stem_of_identifier
libraries=""
customary_identifier=$((0x4E6F4566)) # 'NoEf'
for deliverable in "${deliverables[@]}"; do
    if ! scan=$(LD_LIBRARY_PATH=$ardour_libraries timeout 30 "$scanner" -v "$LXVST_PATH/$deliverable.so" 2>&1); then
        fail "the scan of $deliverable fails:" "$scan"
    fi
    entries=$(grep -c '<VST2Info ' <<<"$scan" || true)
    ((entries == 1)) || fail "the scan of $deliverable finds $entries plug-ins:" "$scan"
    identifier=$(sed -n 's/.*<VST2Info id="\([-0-9]*\)".*/\1/p' <<<"$scan")
    name=$(sed -n 's/.*<VST2Info .* name="\([^"]*\)".*/\1/p' <<<"$scan")
    ((identifier != customary_identifier)) || fail "$deliverable has the identifier that Windows builds keep"
    # Builds of one plug-in may share an identifier; different plug-ins may not.
    stem=${deliverable%Headless}
    other=${stem_of_identifier[$identifier]:-$stem}
    [[ $other == "$stem" ]] || fail "$deliverable has the identifier of $other ($identifier)"
    stem_of_identifier[$identifier]=$stem
    identifier_of[$deliverable]=$identifier
    libraries+="$deliverable $identifier $name"$'\n'
    printf 'Ardour scans %-18s %11s  %s\n' "$deliverable" "$identifier" "$name"
done

# Ardour's own process graph crashes now and then while a script adds routes (a segmentation fault in its graph's
# helper thread, about once in fifteen runs here, with none of our code on that stack): such a session is run once more.
run_session() {
    rm -rf "$work/session"
    status=0
    output=$(TESSARON_LIBRARIES=$libraries TESSARON_SESSION=$work/session timeout 90 "$session_tool" \
        tests/ardour/session.lua 2>&1) || status=$?
}
run_session
if ((status == 139)); then
    echo "Ardour: the session crashed (exit status 139); running it once more"
    run_session
fi
results=$(grep -E '^(FAIL: |DONE|[A-Z][A-Za-z]+ +.* dB$)' <<<"$output" || true)
echo "$results"
if ((status != 0)) || [[ $results != *DONE* ]]; then
    fail "the session ended early (exit status $status):" "$(tail -n 20 <<<"$output")"
fi
[[ $results != *FAIL:* ]] || fail "the session shows faults"
echo "Ardour: ${#deliverables[@]} libraries, ${#stem_of_identifier[@]} identifiers, all passed"
