#!/usr/bin/env bash
# The bash completion as a shell user meets it: each row types a command line
# up to the cursor, asks the completion function, and expects its answers.
#   completion_test.sh COMPLETION_SCRIPT TESSARION
set -uo pipefail
script=$1
command=$2
# shellcheck source=/dev/null
. "$script"
compopt() { :; } # only a completion run by readline may set its options

failures=0
rows=0
# expect "LINE" WORD... : the words bash splits LINE into are given by the
# row (bash splits at "=" as COMP_WORDBREAKS says), the replies must be WORD...
expect()
{
    local line=$1
    shift
    local -a wanted=("$@")
    COMP_LINE="$command${line#tessarion}"
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$(sed 's/=/ = /g; s/= *$/=/' <<<"$COMP_LINE")"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    rows=$((rows + 1))
    _tessarion
    if [[ "${COMPREPLY[*]}" != "${wanted[*]}" ]]; then
        echo "FAILED: '$line' completes to (${COMPREPLY[*]}), not (${wanted[*]})"
        failures=$((failures + 1))
    fi
}

expect "tessarion --set Bea" "BearerBarsOn="
expect "tessarion --set BB" "BBWidth=" "BBOffset=" "BBHeight="
expect "tessarion --set BearerBarsOn=Tr" "Tractor"
expect "tessarion --set BearerBarsOn=" "Off" "Block" "Tractor" "Horizontal"
expect "tessarion --set RegMarksAlign=Off" "Off\\ Art" "Off\\ Cut\\ Marks"
expect "tessarion --set ShadowOn=o" "on" "off"
expect "tessarion --set NoSuch" 
expect "tessarion --uni" "--units"
expect "tessarion --units c" "cm"
expect "tessarion label.svg --pla" "--plate-thickness"
expect "tessarion label.svg --die " "page" "drawing"
expect "tessarion label.svg --die d" "drawing"
expect "tessarion label.svg --die cut" 

echo "completion: $((rows - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
