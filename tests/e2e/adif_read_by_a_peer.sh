#!/usr/bin/env bash
# The ADIF file of the command-line converter read by another program's
# reader: adif-parser-ts from the npm registry (installed once into the build
# folder). It must find the standard's header fields, the contest exchange and
# the contest and station of each record with their values, beside the fields
# written before. Skipped (77) where npm
# or the package cannot be had.
set -euo pipefail
build=$(dirname "$(realpath "$1")")
adifconv="$build/adifconv"
[ -x "$adifconv" ] || { echo "FAIL: no adifconv beside the logger" >&2; exit 1; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "SKIP: no node and npm"; exit 77; }
modules="$build/npm"
if [ ! -d "$modules/node_modules/adif-parser-ts" ]; then
  timeout 120 npm install --prefix "$modules" --no-audit --no-fund --silent adif-parser-ts@0.7.7 \
    >/dev/null 2>&1 || { echo "SKIP: adif-parser-ts could not be installed"; exit 77; }
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

log=$'START-OF-LOG: 2.0\r\nCREATED-BY: VELTOR software\r\nCONTEST: OLM INTERNATIONAL DX CONTEST\r\n'
log+=$'CALLSIGN: DL1ABC\r\nCATEGORY: SOAB-MIX\r\n'
log+=$'QSO: 14025 CW 2027-05-01 1234 DL1ABC        599 001    F5ABC         599 007    1  F      \r\n'
log+=$'QSO: 21000 SB 2027-05-01 1235 DL1ABC        59  002    I2XYZ         59  MI     3  I    MI\r\n'
printf '%s' "$log" >"$work/DL1ABC.log"
"$adifconv" "$work/DL1ABC.log" >"$work/said" || { cat "$work/said"; echo "FAIL: the converter failed" >&2; exit 1; }

NODE_PATH="$modules/node_modules" node - "$work/DL1ABC.adi" <<'JS'
const { AdifParser } = require('adif-parser-ts');
const adif = AdifParser.parseAdi(require('fs').readFileSync(process.argv[2], 'latin1'));
const problems = [];
const expect = (what, got, want) => { if (got !== want) problems.push(`${what}: ${got} (want ${want})`); };
const h = adif.header;
expect('ADIF_VER', h.adif_ver, '3.1.5');
expect('PROGRAMID', h.programid, 'olm-adifconv');
if (!/^\d+\.\d+\.\d+$/.test(h.programversion || '')) problems.push(`PROGRAMVERSION: ${h.programversion}`);
if (!/^\d{8} \d{6}$/.test(h.created_timestamp || '')) problems.push(`CREATED_TIMESTAMP: ${h.created_timestamp}`);
expect('records', adif.records.length, 2);
const [serial, province] = adif.records;
expect('STX', serial.stx, '1');
expect('SRX', serial.srx, '7');
expect('NR_RCVD', serial.nr_rcvd, '007');
expect('CALL', serial.call, 'F5ABC');
expect('FREQ', serial.freq, '14.025');
expect('STX of the second', province.stx, '2');
expect('SRX_STRING', province.srx_string, 'MI');
expect('STATE', province.state, 'MI');
expect('QTH', province.qth, 'MI');
expect('MODE', province.mode, 'SSB');
for (const r of adif.records) {
  expect('CONTEST_ID', r.contest_id, 'OLM-INTERNATIONAL-DX-CONTEST');
  expect('STATION_CALLSIGN', r.station_callsign, 'DL1ABC');
  expect('OPERATOR', r.operator, 'DL1ABC');
}
for (const r of adif.records) {
  if (r.stx !== undefined && !/^\d+$/.test(r.stx)) problems.push(`STX is no Integer: ${r.stx}`);
  if (r.srx !== undefined && !/^\d+$/.test(r.srx)) problems.push(`SRX is no Integer: ${r.srx}`);
}
if (problems.length) { console.error('FAIL: ' + problems.join('; ')); process.exit(1); }
console.log('PASS');
JS
