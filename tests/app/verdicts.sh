# What the shell tests of the game share: a count of passed and failed cases,
# with the tail of a failed case's output, and the "N passed, N failed" line.
# Sourced by the scripts beside it.
failures=0
passes=0

# verdict PASSED HEADLINE OUTPUT WANTED: counts one case; a failure shows its headline,
# the last lines of its output and the pattern it wanted.
verdict() {
  if [ "$1" = yes ]; then
    passes=$((passes + 1))
    return
  fi
  echo "FAIL: $2, output:"
  tail -n 5 <<<"$3" | sed 's/^/    /'
  echo "    (wanted /$4/)"
  failures=$((failures + 1))
}

# summary: the closing line, and a non-zero status when any case failed.
summary() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
