# Sourced by the setup-program and MSI tests: a Wine prefix of the test's own,
# failures counted, and the registry's "Apps" entries read so that a registry
# that cannot be read never passes for one without the program.
# Needs: wine_run, display_name, events_entry, analyse_entry.

work=$(mktemp -d)
export QUENDREL_WINEPREFIX="$work/wine"
cleanup() {
  WINEPREFIX=$QUENDREL_WINEPREFIX wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The Start menu folder's entries, as ls lists them.
want_menu=$(printf '%s.lnk\n' "$display_name" "$events_entry" "$analyse_entry" | sort | tr '\n' '|')
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_header="[${uninstall_key/HKLM/HKEY_LOCAL_MACHINE}"
# The Uninstall key with everything below it, as a .reg file's UTF-8 text.
# Fails, saying so on stderr, when the registry cannot be read: the key is
# always there, so an export that fails or lacks it proves nothing, least of
# all that an entry is gone.
uninstall_export() {
  rm -f "$work/uninstall.reg"
  if ! (cd "$work" && "$wine_run" reg export "$uninstall_key" uninstall.reg /y >/dev/null 2>&1); then
    echo "reg export $uninstall_key failed" >&2
    return 1
  fi
  local exported
  exported=$(iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r') || return 1
  if ! grep -Fqix "$uninstall_header]" <<<"$exported"; then
    echo "the export of $uninstall_key does not hold the key" >&2
    return 1
  fi
  printf '%s\n' "$exported"
}
