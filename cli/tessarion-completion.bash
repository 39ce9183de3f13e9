# Bash completion of the tessarion command: its options, the fields of
# --set with their popup entries and check box values, and file names.
# The options and fields are asked of the command being completed (its
# --help and --fields), so the completion never disagrees with the command,
# whichever build or installed copy it is.

# The word being completed as the user sees it: bash splits "Field=value"
# at the "=", so the text before the cursor is read back to the last space.
_tessarion_current_word()
{
    local line=${COMP_LINE:0:COMP_POINT}
    printf '%s' "${line##*[[:space:]]}"
}

# Offers each of the given words that starts with the word being completed,
# less the part of it bash already counts as an earlier word (up to "=").
_tessarion_offer()
{
    local word=$1 candidate
    shift
    local kept=${word%"${word##*=}"} # the text up to and including the last "="
    [[ $COMP_WORDBREAKS == *=* ]] || kept=
    COMPREPLY=()
    for candidate in "$@"; do
        [[ $candidate == "$word"* ]] && COMPREPLY+=("${candidate#"$kept"}")
    done
}

_tessarion()
{
    local command=${COMP_WORDS[0]}
    local word previous
    word=$(_tessarion_current_word)
    # The word before the one being completed, "=" pieces joined again.
    local before=${COMP_LINE:0:COMP_POINT-${#word}}
    before=${before%"${before##*[![:space:]]}"}
    previous=${before##*[[:space:]]}

    case $previous in
    -o | --output | --settings | --save-settings | --prefs)
        COMPREPLY=($(compgen -f -- "$word"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    --units)
        _tessarion_offer "$word" mm cm in pt pc
        return
        ;;
    --die)
        # The two words; an element's id or label is the user's to type.
        _tessarion_offer "$word" page drawing
        return
        ;;
    --max-objects | --repeat | --k-factor | --plate-thickness | --backing)
        COMPREPLY=()
        return
        ;;
    --set)
        local fields name row kind unit entries offers=() entry
        # Tabs made into a separator that is not white space, so that an
        # empty column (a field without a unit) is read as empty.
        fields=$("$command" --fields 2>/dev/null | tr '\t' '\037') || return
        if [[ $word != *=* ]]; then
            while IFS=$'\037' read -r name row kind unit entries; do
                offers+=("$name=")
            done <<<"$fields"
            _tessarion_offer "$word" "${offers[@]}"
            compopt -o nospace 2>/dev/null
            return
        fi
        local field=${word%%=*}
        while IFS=$'\037' read -r name row kind unit entries; do
            [[ $name == "$field" ]] || continue
            case $kind in
            checkbox) offers=("$field=on" "$field=off") ;;
            popup)
                local IFS='|'
                # An entry of several words is offered quoted, as it must be typed.
                for entry in $entries; do
                    printf -v entry '%q' "$entry"
                    offers+=("$field=$entry")
                done
                ;;
            esac
        done <<<"$fields"
        _tessarion_offer "$word" "${offers[@]}"
        return
        ;;
    esac

    if [[ $word == -* ]]; then
        local options
        options=$("$command" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u)
        _tessarion_offer "$word" $options
        return
    fi
    # The label.
    COMPREPLY=($(compgen -f -X '!*.svg' -- "$word") $(compgen -d -- "$word"))
    compopt -o filenames 2>/dev/null
}

complete -F _tessarion tessarion
