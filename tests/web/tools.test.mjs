// gen and lint-data built for WebAssembly and run under node print the same bytes and end with
// the same code as the desktop build, for the same seeds: a 32-bit size_t, another random
// engine or another number conversion would show here.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { ROOT } from './browser.mjs';

const NODE_TOOLS = path.join(ROOT, 'build/web/node/numbleap-node.js');
const NATIVE = process.env.NUMBLEAP_NATIVE ||
  ['build/debug/bin/numbleap', 'build/release/bin/numbleap']
    .map((file) => path.join(ROOT, file)).find((file) => existsSync(file));
const ASSETS = path.join(ROOT, 'assets');

function run(command, args) {
  const result = spawnSync(command, args, {
    encoding: 'buffer',
    maxBuffer: 64 * 1024 * 1024,
    env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' },
  });
  return { status: result.status, stdout: result.stdout, stderr: result.stderr.toString() };
}

function expectSame(args) {
  const native = run(NATIVE, args);
  // Node 20's own fetch breaks the loader of emscripten 3.1.6.
  const web = run(process.execPath, ['--no-experimental-fetch', NODE_TOOLS, ...args]);
  assert.equal(web.status, native.status, `${args.join(' ')}: exit ${web.status}\n${web.stderr}`);
  assert.ok(web.stdout.equals(native.stdout), `${args.join(' ')}: the printed levels differ`);
  return native;
}

test('gen prints the same levels for the same seeds', () => {
  assert.ok(NATIVE, 'a desktop build of the game (scripts/test builds build/debug)');
  const cases = [
    ['--difficulty', 'beginner', '--level', '0', '--seed', '0', '--count', '40'],
    ['--difficulty', 'moderate', '--level', '5', '--seed', '7', '--count', '200'],
    ['--difficulty', 'hard', '--level', '250', '--seed', '4294967296', '--count', '100'],
    ['--difficulty', 'insane', '--level', '399', '--seed', '18446744073709551615', '--count', '100'],
    ['--difficulty', 'easy', '--mode', 'countdown', '--level', '20', '--seed', '12345', '--count', '60'],
    ['--difficulty', 'hard', '--mode', 'gauntlet', '--level', '1', '--seed', '99', '--count', '60'],
    ['--difficulty', 'insane', '--mode', 'suddenDeath', '--level', '17', '--seed', '3', '--count', '60'],
  ];
  for (const args of cases) {
    const native = expectSame(['gen', ...args, '--assets', ASSETS]);
    assert.equal(native.status, 0, native.stderr);
    assert.ok(native.stdout.length > 0);
  }
});

test('gen refuses the same wrong arguments alike', () => {
  expectSame(['gen', '--difficulty', 'moderate', '--level', '400', '--assets', ASSETS]);
  expectSame(['gen', '--difficulty', 'moderate', '--level', '3', '--seed', '-1', '--assets', ASSETS]);
});

test('lint-data finds the same faults in the same data', () => {
  assert.equal(expectSame(['lint-data', '--assets', ASSETS]).status, 0);

  const damaged = mkdtempSync(path.join(os.tmpdir(), 'numbleap-lint-'));
  try {
    cpSync(ASSETS, damaged, { recursive: true });
    const file = path.join(damaged, 'data/difficulty-presets.json');
    const presets = JSON.parse(readFileSync(file, 'utf8'));
    const [first, second] = Object.values(presets);
    first.equationCount = { 3: 0 };
    first.availableOps['+'] = -5;
    delete second.numbers;
    writeFileSync(file, JSON.stringify(presets));
    const native = expectSame(['lint-data', '--assets', damaged]);
    assert.notEqual(native.status, 0);
  } finally {
    rmSync(damaged, { recursive: true, force: true });
  }
});
