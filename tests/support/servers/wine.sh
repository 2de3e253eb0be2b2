# A display and a Wine prefix for scripts/wine. The prefix is kept for the next run. Wine's server makes its
# folder under TMPDIR, so that is here too, and nothing is left in the system's temporary folder.
export WINEPREFIX=$PWD/prefix TMPDIR=$PWD/tmp
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

start_server() {
    launch Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display
    wait_until test -s display
    export DISPLAY=:$(<display)

    mkdir -p "$WINEPREFIX" "$TMPDIR"
    wineserver --persistent="$lifetime" </dev/null >>log 2>&1
    wine wineboot --init </dev/null >>log 2>&1
    # The bridge stand-in takes the place of the .NET Framework, whose key vqado looks for.
    wine reg add 'HKLM\SOFTWARE\Microsoft\.NETFramework' /f </dev/null >>log 2>&1
    # The desktop is started here and held until the server stops, so that no test starts it: the desktop's
    # process keeps open the output of the program that started it (tests/support/win32/desktop_holder.cpp).
    local holder=$PWD/../../bin/desktop_holder.exe
    [[ -f $holder ]] || { echo "$holder is missing: build the tests first" >&2; return 1; }
    launch wine "$holder"
    wait_until grep -q 'desktop held' log

    for variable in DISPLAY WINEPREFIX TMPDIR WINEDEBUG WINEDLLOVERRIDES; do
        publish "$variable" "${!variable}"
    done
}

stop_server() { wineserver --kill || true; }
