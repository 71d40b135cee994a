#!/usr/bin/env bash
# Checks the bash completion of trellmoor-cli against the built program: the commands, a
# command's options, the lists of --list and the ids of --scenario.
#   check-completion.sh COMPLETION_FILE TRELLMOOR_CLI
set -u
source "$1"
cli=$2
fails=0
complete_line() { # words… → COMPREPLY for the last word
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _trellmoor_cli
}
expect() { # what pattern: one of COMPREPLY must equal the pattern
    local what=$1 want=$2 w
    for w in "${COMPREPLY[@]}"; do
        [[ $w == "$want" ]] && return
    done
    echo "completion of $what lacks $want: ${COMPREPLY[*]}" >&2
    fails=1
}
complete_line "tab"; expect "a command" table-export
complete_line "table-export" "x" "--wi"; expect "an option" --with-text
complete_line "swap" "x" "--in"; expect "an option" --in-place
complete_line "dump" "x" "--list" "lvI_"; expect "a list" lvI_General
complete_line "info" "x" "--scenario" "10"; expect "an id" 101
complete_line "help" "res"; expect "help's command" restore
complete_line "--language" "z"; expect "a language" zh_CN
complete_line "--language" "zh_CN" "ta"; expect "a command after --language" table-export
complete_line "swap" "x" "--lang"; expect "--language after a command" --language
exit $fails
