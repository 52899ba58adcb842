#!/usr/bin/env bash
# A manual page, as man renders it at every width from 60 to 120 columns,
# breaks no word with a hyphen, so the literal texts it quotes (prompts,
# messages) may break at their blanks but never inside a word; and it shows
# whole every prompt and message that PROGRAM writes.  The texts are taken
# from the program itself: each prompt from runs that fail just after it,
# each message from a run that causes it.
#
# usage: manual_page_texts.sh PAGE PROGRAM
set -euo pipefail

page=$1
program=$2
texts=()

# The prompts: with k good pairs and then a letter, the program writes
# k + 1 prompts and fails; once it answers instead, all have been seen.
shown=""
pairs=""
while ! output=$("$program" <<<"${pairs}x" 2>/dev/null); do
    texts+=("${output#"$shown"}")
    shown=$output
    pairs+="0 0 "
done

# The messages, each as its one line on stderr.
message() { "$program" 2>&1 >/dev/null | tail -n 1 || true; }
texts+=("$(message </dev/null)")                         # the input ends
texts+=("$(message <<<x)")                               # not a number
texts+=("$(message <<<99999999999)")                     # out of range
texts+=("$(message </)")                                 # reading fails
texts+=("$("$program" <<<"0 0 0 0" 2>&1 >/dev/full || true)")  # writing fails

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
    for text in "${texts[@]}"; do
        if [[ -z $text || $shown != *"$text"* ]]; then
            echo "$page at $width columns: \"$text\" is not shown"
            status=1
        fi
    done
done
exit "$status"
