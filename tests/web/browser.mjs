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

// Serves SITE; resolves to { url, stop, sent }, where sent() is the number of body bytes the
// server has sent so far, as sent (compressed), to the page and its service worker alike.
export function serve(folder = SITE) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(ROOT, 'web/serve.mjs'), folder, '0', '--log'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    let bytes = 0;
    let pending = '';
    server.stdout.on('data', (text) => {
      pending += text;
      const lines = pending.split('\n');
      pending = lines.pop();
      for (const line of lines) {
        const sent = /^sent \d+ (\d+) /.exec(line);
        if (sent) {
          bytes += Number(sent[1]);
        }
        const found = /^serving (\S+)/.exec(line);
        if (found) {
          resolve({ url: found[1], stop: () => server.kill(), sent: () => bytes });
        }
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

// The files of the game's data folder as the page keeps them in IndexedDB between visits (the
// database and the keys are those of emscripten's IDBFS for the folder /saves): name to text.
export async function savedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/saves');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        resolve({});
        return;
      }
      const files = {};
      const walk = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      walk.onerror = () => reject(walk.error);
      walk.onsuccess = () => {
        const cursor = walk.result;
        if (!cursor) {
          resolve(files);
          return;
        }
        if (cursor.value.contents) {
          files[String(cursor.key).replace('/saves/', '')] = new TextDecoder().decode(cursor.value.contents);
        }
        cursor.continue();
      };
    };
  }));
}

// One file of savedFiles, or null.
export async function savedFile(page, name) {
  return (await savedFiles(page))[name] ?? null;
}

// Waits until the saved file satisfies the test, and gives its text.
export async function waitForSavedFile(page, name, test, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const text = await savedFile(page, name);
    if (text !== null && test(text)) {
      return text;
    }
    if (Date.now() > end) {
      throw new Error(`${name} never became as expected; last: ${text}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// The mean difference of two screenshots (PNG buffers of one size), 0 to 255 per channel,
// worked out by the browser's own image decoder.
export async function screenDifference(page, first, second) {
  return page.evaluate(async (a, b) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.length !== y.length) {
      return 255;
    }
    let sum = 0;
    for (let i = 0; i < x.length; i += 4) {
      sum += Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]);
    }
    return sum / (x.length / 4 * 3);
  }, first.toString('base64'), second.toString('base64'));
}

// Taps and drags in the game's logical units (1080 across the canvas), by touch through the
// DevTools protocol, as a finger does.
export function touchInGame(page, viewport = PHONE) {
  const scale = viewport.width / 1080;
  const at = (x, y) => [x * scale, y * scale];
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  return {
    tap: async (x, y) => {
      await page.touchscreen.tap(...at(x, y));
    },
    // Through the points, a few steps between each two, a frame or so apart.
    drag: async (points) => {
      await page.touchscreen.touchStart(...at(...points[0]));
      for (let i = 1; i < points.length; ++i) {
        const [fromX, fromY] = points[i - 1];
        const [toX, toY] = points[i];
        for (let step = 1; step <= 4; ++step) {
          await pause(16);
          await page.touchscreen.touchMove(...at(fromX + (toX - fromX) * step / 4,
                                                 fromY + (toY - fromY) * step / 4));
        }
      }
      await pause(16);
      await page.touchscreen.touchEnd();
    },
  };
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Where the first run's choices sit on a phone's screen, in logical units.
export const LEOPARD = [208, 1645];
export const MODERATE = [536, 1236];

// The first run's two taps, on a page that shows the first start's pictures: the leopard, then
// the difficulty moderate, which saves the profile. Waits `after` milliseconds after the second.
export async function chooseFirstProfile(page, after = 1500) {
  const touch = touchInGame(page);
  await pause(800);
  await touch.tap(...LEOPARD);
  await pause(1200);
  await touch.tap(...MODERATE);
  await pause(after);
}
