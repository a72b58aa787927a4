#!/bin/sh
# Holds the manual page's rows to what the tool does, as the message check
# holds its DIAGNOSTICS to the table: each row of the layout table, checked
# in an image that the tool writes from a random dump, and the rows
# together covering the whole image; each row of the naming table, against
# the name under which the tool writes the image; and a heading that takes
# the version and the date from the build, rather than one written out.
# usage: check_manual_rows.sh TOOL PAGE_SOURCE
set -u
tool=$1
page=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
broken() {
  echo "BROKEN: $1"
  status=1
}

# The rows of the page's table number $1 (from 1), as tbl reads them: the
# lines between its format line and .TE, with \(en as a dash.
rows() {
  awk -v want="$1" '
    /^\.TS/ { tables++; state = "format"; next }
    /^\.TE/ { state = ""; next }
    state == "format" { if (/\.$/) state = "body"; next }
    state == "body" && tables == want { print }' "$page" | sed 's/\\(en/-/g'
}

# The bytes of file $1 from offset $2, $3 of them, into file $4.
stretch() {
  dd if="$1" of="$4" bs=65536 iflag=skip_bytes,count_bytes skip="$2" count="$3" 2>/dev/null
}

head -c 4194304 /dev/urandom >"$scratch/dump.bin"
(cd "$scratch" && "$tool" dump.bin image.bin) || broken "the tool did not widen a 4 MiB dump"
next=0
for row in $(rows 1 | grep '^0x' | tr ' ' '_'); do
  range=${row%%|*}
  rest=${row#*|}
  size=${rest%%|*}
  content=${rest#*|}
  first=$((${range%-*}))
  last=$((${range#*-}))
  [ "$first" -eq "$next" ] || broken "the row $range starts at $first, not where the last ended ($next)"
  [ $((last - first + 1)) -eq $((size)) ] || broken "the row $range is $((last - first + 1)) bytes long, not $size"
  next=$((last + 1))
  stretch "$scratch/image.bin" "$first" $((size)) "$scratch/shown"
  case $content in
  zero_bytes*) head -c $((size)) /dev/zero >"$scratch/wanted" ;;
  input_bytes_*)
    from=${content#input_bytes_}
    stretch "$scratch/dump.bin" $((${from%-*})) $((size)) "$scratch/wanted"
    ;;
  *) broken "the row $range holds \"$content\", neither input bytes nor zero bytes" ;;
  esac
  if cmp -s "$scratch/shown" "$scratch/wanted"; then
    echo "ok: the image's bytes $range are $content" | tr '_' ' '
  else
    broken "the image's bytes $range are not $(echo "$content" | tr '_' ' ')"
  fi
done
[ "$next" -eq 16777216 ] || broken "the layout rows end at $next, not at the image's 16 MiB"

for row in $(rows 2); do
  input=${row%%|*}
  output=${row#*|}
  folder=$scratch/names/$(echo "$input" | tr '/' '_')
  mkdir -p "$folder/$(dirname "$input")"
  cp "$scratch/dump.bin" "$folder/$input"
  if (cd "$folder" && "$tool" "$input") && [ -f "$folder/$output" ]; then
    echo "ok: $input gives $output"
  else
    broken "$input gives $(cd "$folder" && find . -type f ! -path "./$input" | sed 's|^\./||'), not $output"
  fi
done

# The heading's version and date are filled in by the build.
if grep -q '^\.TH ROMSTRETCHER 1 @MANUAL_DATE@ "romstretcher @PROJECT_VERSION@"' "$page"; then
  echo "ok: the heading takes its version and date from the build"
else
  broken "the heading writes out a version or a date: $(grep '^\.TH' "$page")"
fi
exit $status
