#!/bin/sh
# In a shell script under "set -o pipefail", no pipeline ends in a reader
# that may stop reading before its writer is done: grep -q, -m or -l (and a
# grep whose output goes to /dev/null, which GNU grep treats as -q), head
# and cmp. When the reader exits first, the writer dies of SIGPIPE, and
# pipefail fails the pipeline although the reader found what it looked
# for: the outcome then hangs on how much the writer had left to write.
# Such a test reads the writer's output whole first (grep -q X <<<"$out").
# usage: check_pipefail_readers.sh SCRIPT...
set -eu
status=0
for script in "$@"; do
  grep -q 'set .*pipefail' "$script" || continue
  awk -v file="$script" '
    # A logical line: continued by a backslash or by a pipe at its end.
    {
      text = $0
      sub(/(^|[ \t])#.*$/, "", text)
      if (logical == "") first = FNR
      logical = logical " " text
      if (text ~ /(\\|\|)[ \t]*$/) { sub(/\\[ \t]*$/, "", logical); next }
      check(logical, first)
      logical = ""
    }
    function early_grep(words, count,   i) {
      for (i = 2; i <= count; i += 1) {
        if (words[i] ~ /^-[A-Za-z0-9]*[qml]/ || words[i] ~ /^--(quiet|silent|max-count|files-with-matches)/)
          return 1
        if (words[i] ~ /^>\/dev\/null$/ || (words[i] == ">" && words[i + 1] == "/dev/null")) return 1
      }
      return 0
    }
    function check(line, number,   stages, count, i, stage, words, n) {
      gsub(/\|\|/, "\001", line)
      count = split(line, stages, "|")
      for (i = 2; i <= count; i += 1) {
        stage = stages[i]
        sub(/[;&)\001].*$/, "", stage)
        n = split(stage, words, /[ \t]+/)
        if (words[1] == "") { n = split(substr(stage, match(stage, /[^ \t]/)), words, /[ \t]+/) }
        if ((words[1] == "grep" && early_grep(words, n)) || words[1] == "head" || words[1] == "cmp") {
          printf "%s:%d: a pipeline under pipefail ends in \"%s\", which may stop reading before its writer is done\n",
            file, number, words[1] > "/dev/stderr"
          found = 1
        }
      }
    }
    END { exit found }
  ' "$script" || status=1
done
exit "$status"
