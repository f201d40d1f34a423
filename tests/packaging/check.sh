# Sourced by the packaging tests: check NAME EXPECTED ACTUAL prints ok or FAIL with both
# values and counts the failures; a test ends with [ "$failures" -eq 0 ].
failures=0
check() {
    if [ "$2" = "$3" ]; then
        echo "ok   $1"
    else
        printf 'FAIL %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}
