// The browser build on a phone: the first run played by touch in headless Chromium, then the
// saves found again after a reload, a browser restart and offline, from the service worker's copy.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  LEOPARD, MODERATE, PHONE, ROOT, chooseFirstProfile, pause, phonePage, savedFile, savedFiles,
  screenDifference, serve, startBrowser, touchInGame,
  waitForGame, waitForSavedFile,
} from './browser.mjs';

// The first visit's whole transfer, every file counted, compressed as the server sends it.
const FIRST_VISIT_BUDGET = 5 * 1024 * 1024;

// Screenshots for people to look at.
const SHOTS = path.join(ROOT, 'build/web/test-shots');
function keep(name, png) {
  mkdirSync(SHOTS, { recursive: true });
  writeFileSync(path.join(SHOTS, `${name}.png`), png);
}

let server;
let chromium;
before(async () => {
  server = await serve();
  chromium = await startBrowser();
});
after(async () => {
  await chromium?.close();
  chromium?.remove();
  server?.stop();
});

test('the first run, played by touch, reaches the title and its profile is kept', async () => {
  const { page, problems } = await phonePage(chromium.browser);
  await page.goto(server.url);
  await waitForGame(page);
  // The whole first visit: the page's files, and the service worker's copy of them, which comes
  // from the browser's cache rather than from a second download.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await pause(500);
  const firstVisit = server.sent();
  assert.ok(firstVisit <= FIRST_VISIT_BUDGET,
            `the first visit transferred ${firstVisit} bytes, over ${FIRST_VISIT_BUDGET}`);
  keep('first-run-pictures', await page.screenshot());
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    return { width: element.width, height: element.height, scrollY: window.scrollY };
  });
  assert.deepEqual(canvas, { width: PHONE.width * 3, height: PHONE.height * 3, scrollY: 0 },
                   'the canvas fills the viewport at the device pixel ratio');

  const touch = touchInGame(page);
  await touch.tap(...LEOPARD);
  await pause(1200);
  assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext?.state), 'running',
               'the first touch starts the audio');
  await touch.tap(...MODERATE);
  const profiles = JSON.parse(await waitForSavedFile(page, 'profiles.json',
                                                     (text) => text.includes('moderate')));
  assert.equal(profiles.length, 1);
  assert.equal(profiles[0].avatar, 'leopard');
  assert.equal(profiles[0].difficulty, 'moderate');
  await pause(1500);
  const title = await page.screenshot();
  keep('first-run-title', title);
  assert.equal(await page.evaluate(() => window.scrollY), 0, 'touch never scrolls the page');

  // A reload starts from the saves in IndexedDB: straight to the title.
  await page.reload();
  await waitForGame(page);
  await pause(2000);
  const reloaded = await page.screenshot();
  keep('reloaded-title', reloaded);
  const difference = await screenDifference(page, title, reloaded);
  assert.ok(difference < 12, `after a reload the title differs by ${difference} a channel`);
  assert.deepEqual(JSON.parse(await savedFile(page, 'profiles.json')), profiles);

  // The browser's back button is the game's back request; at the title it leaves the page alive.
  await page.goBack();
  await pause(500);
  assert.equal(await page.evaluate(() => document.getElementById('canvas').className), 'running');
  assert.deepEqual(problems, []);

  await page.close();
});

test('a restarted browser offline plays from the kept copy with the kept saves', async () => {
  await chromium.close();
  chromium = await startBrowser(chromium.profile);
  const { page, problems } = await phonePage(chromium.browser);
  await page.setOfflineMode(true);
  await page.goto(server.url);
  await waitForGame(page);
  const profiles = JSON.parse(await savedFile(page, 'profiles.json'));
  assert.equal(profiles[0].avatar, 'leopard');
  await pause(1000);
  const offline = await page.screenshot();
  keep('offline-title', offline);
  await page.setOfflineMode(false);
  assert.deepEqual(problems.filter((problem) => !problem.startsWith('failed request')), []);
  await page.close();
  assert.ok(offline.length > 0);
});

test('a browser without WebAssembly or IndexedDB gets a clear message instead of the game', async () => {
  const cases = [
    { hide: 'WebAssembly', says: 'needs WebAssembly' },
    { hide: 'indexedDB', says: 'IndexedDB' },
  ];
  for (const { hide, says } of cases) {
    const { page, problems } = await phonePage(chromium.browser);
    await page.evaluateOnNewDocument((name) => {
      Object.defineProperty(window, name, { value: undefined, configurable: true });
    }, hide);
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('cover').className === 'failed');
    const message = await page.evaluate(() => document.getElementById('message').textContent);
    assert.ok(message.includes(says), `without ${hide}: "${message}"`);
    assert.equal(await page.evaluate(() => document.querySelector('script[src="index.js"]')), null,
                 `without ${hide} the game is not loaded`);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test('a link to a level the game does not have says why instead of a blank page', async () => {
  const { page } = await phonePage(chromium.browser);
  const data = encodeURIComponent('{"level":1e300,"mode":"suddenDeath"}');
  await page.goto(`${server.url}?open=/level&data=${data}`);
  await page.waitForFunction(() => document.getElementById('cover').className === 'failed',
                             { timeout: 60000 });
  const message = await page.evaluate(() => document.getElementById('message').textContent);
  assert.ok(message.includes('"level" from 1 to 20'), message);
  await page.close();
});

test('in landscape the portrait game is shown whole, centred', async () => {
  const { page, problems } = await phonePage(chromium.browser,
                                             { ...PHONE, width: PHONE.height, height: PHONE.width });
  await page.goto(server.url);
  await waitForGame(page);
  await pause(1500);
  keep('landscape', await page.screenshot());
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    return { width: element.width, height: element.height };
  });
  assert.deepEqual(canvas, { width: PHONE.height * 3, height: PHONE.width * 3 });
  assert.deepEqual(problems, []);
  await page.close();
});

test('a tab closed while the game saves leaves every kept file whole', async () => {
  const fresh = await startBrowser();
  try {
    for (const closeAfter of [0, 20, 60, 150, 400]) {
      const { page } = await phonePage(fresh.browser);
      await page.goto(server.url);
      await waitForGame(page);
      await page.evaluate(() => indexedDB.deleteDatabase('/saves'));
      await page.reload();
      await waitForGame(page);
      await chooseFirstProfile(page, closeAfter);
      await page.close();

      const { page: next } = await phonePage(fresh.browser);
      await next.goto(server.url);
      await waitForGame(next);
      for (const [name, text] of Object.entries(await savedFiles(next))) {
        assert.doesNotThrow(() => JSON.parse(text), `${name} after closing at ${closeAfter} ms`);
      }
      await next.close();
    }
  } finally {
    await fresh.close();
    fresh.remove();
  }
});
