#!/usr/bin/env bash
# Checks a built package with Debian's tools: its desktop entries, AppStream metainfo, manual
# pages and the package itself. Prints what each tool reports and fails if any reports a
# problem. Usage: packaging/check_package.sh PACKAGE.deb
set -euo pipefail
package=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"

failed=0
fail() { echo "check_package.sh: $*" >&2; failed=1; }

# desktop-file-validate ends with status 0 on warnings: anything it says is a problem.
for entry in "$root"/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "desktop-file-validate: $report"
done

for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $(basename "$metainfo")"
done
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree: the installed tree"

# man reports the page's warnings on standard error and still ends with status 0.
for page in "$root"/usr/share/man/man*/*; do
  report=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man: cannot format $page"
  [ -z "$report" ] || fail "man: $(basename "$page"): $report"
done

lintian --fail-on error,warning "$package" || fail "lintian: $(basename "$package")"

exit "$failed"
