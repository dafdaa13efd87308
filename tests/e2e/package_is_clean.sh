#!/usr/bin/env bash
# make package's .deb: the programs, the data, compressed man pages, the
# copyright file (the GPL, and the terms of the shipped call-sign data), the
# changelog and the README in usr/share/doc/olm-logger, and, where lintian is
# installed, not one lintian error.
# Skipped (77) for a build with the sanitizers, which is no build to ship.
set -euo pipefail
build=$(dirname "$(realpath "$1")")
source_dir=$(realpath "$2")
ldd "$build/logger" | grep -q libasan && { echo "SKIP: a sanitizer build"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack failed"
deb=$(ls "$build"/olm-logger_*_amd64.deb | head -1)
[ -f "$deb" ] || fail "no .deb"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/olm-logger usr/bin/olm-adifconv usr/share/olm-logger/DXCC.lst \
  usr/share/man/man1/olm-logger.1.gz usr/share/man/man1/olm-adifconv.1.gz \
  usr/share/doc/olm-logger/copyright usr/share/doc/olm-logger/changelog.gz \
  usr/share/doc/olm-logger/README.md.gz; do
  grep -q "\./$path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q 'GPL-3+' "$source_dir/packaging/copyright" || fail "the copyright file names no GPL"
grep -q '^olm-logger (' <(zcat "$build/compressed/changelog.gz") || fail "the changelog is not Debian's form"
# The README shipped is this one, whole.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/olm-logger/README.md.gz | zcat |
  cmp -s - "$source_dir/README.md" || fail "the package's README is not README.md"
# Nothing of the documentation outside the package's own folder.
grep -E '\./usr/share/doc/' <<<"$contents" | grep -Evq '\./usr/share/doc/(olm-logger/.*)?$' &&
  fail "documentation outside usr/share/doc/olm-logger"
version=$(dpkg-deb -f "$deb" Version)
zcat "$build/compressed/changelog.gz" | head -1 | grep -q "($version)" ||
  fail "the changelog's first entry is not version $version"
dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "the Maintainer is no Name <address>"
if command -v lintian >/dev/null; then
  errors=$(lintian "$deb" 2>/dev/null | grep '^E:' || true)
  [ -z "$errors" ] || fail "lintian: $errors"
  echo "lintian: no errors"
fi
echo PASS
