// What the browser tests and the benchmark share: the build served on a free port of this
// machine, and Debian's Chromium, headless, with a profile folder of its own and nothing that
// reaches out to the network.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = path.join(ROOT, 'build/web/bin');

// A phone: 390 x 844 CSS pixels at three device pixels each, with touch.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Serves SITE; resolves to { url, stop }.
export function serve(folder = SITE) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(ROOT, 'web/serve.mjs'), folder, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = /serving (\S+)/.exec(text);
      if (found) {
        resolve({ url: found[1], stop: () => server.kill() });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

// Starts Chromium headless with a fresh profile folder, or with the given one (a restart keeps
// the profile, as a phone's browser does). Resolves to { browser, profile, close }.
export async function startBrowser(profile = mkdtempSync(path.join(os.tmpdir(), 'numbleap-chromium-'))) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: null,
    protocolTimeout: 120000,
  });
  return {
    browser,
    profile,
    close: async () => { await browser.close(); },
    remove: () => rmSync(profile, { recursive: true, force: true }),
  };
}

// A page at the phone's viewport whose console errors and page errors are collected.
export async function phonePage(browser, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('requestfailed', (request) => {
    problems.push(`failed request: ${request.url()} (${request.failure()?.errorText})`);
  });
  return { page, problems };
}

// Waits until the game has drawn its first frame.
export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => performance.getEntriesByName('numbleap-first-frame').length > 0,
                             { timeout });
}
