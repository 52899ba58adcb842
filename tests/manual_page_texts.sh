#!/usr/bin/env bash
# A manual page, as man renders it at every width from 60 to 120 columns,
# breaks no word with a hyphen, so the literal texts it quotes (prompts,
# messages) may break at their blanks but never inside a word; and it shows
# each TEXT whole.
#
# usage: manual_page_texts.sh PAGE TEXT...
set -euo pipefail

page=$1
shift
status=0
for width in $(seq 60 120); do
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page")
    # groff marks a hyphenated break with U+2010 at the end of the line.
    if grep -q $'\xe2\x80\x90$' <<<"$rendered"; then
        echo "$page at $width columns: a word is hyphenated:"
        grep $'\xe2\x80\x90$' <<<"$rendered"
        status=1
    fi
    # The page as one line, each run of blanks and line ends one blank.
    shown=$(tr -s ' \n' ' ' <<<"$rendered")
    for text in "$@"; do
        if [[ $shown != *"$text"* ]]; then
            echo "$page at $width columns: \"$text\" is not shown"
            status=1
        fi
    done
done
exit "$status"
