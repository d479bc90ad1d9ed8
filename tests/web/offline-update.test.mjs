// A new build replaces the copy that the service worker keeps: the visit after it is out plays
// the old build to its end, the next one plays the new build.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { ROOT, SITE, pause, phonePage, serve, startBrowser, waitForGame } from './browser.mjs';

const MARK = '<meta name="numbleap-test-build" content="second">';

async function visit(browser, url) {
  const { page, problems } = await phonePage(browser);
  await page.goto(url);
  await waitForGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const second = await page.evaluate(
    () => document.querySelector('meta[name="numbleap-test-build"]') !== null);
  return { page, problems, second };
}

test('a new build replaces the kept copy at the next visit', async () => {
  const site = mkdtempSync(path.join(os.tmpdir(), 'numbleap-site-'));
  cpSync(SITE, site, { recursive: true });
  const server = await serve(site);
  const chromium = await startBrowser();
  try {
    const first = await visit(chromium.browser, server.url);
    assert.equal(first.second, false);
    await first.page.close();

    // The next build: another page, and so another version of the worker.
    const page = path.join(site, 'index.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('<title>', `${MARK}<title>`));
    const written = spawnSync('cmake', [`-DBIN=${site}`, `-DICONS=${site}`,
                                        `-DTEMPLATE=${path.join(ROOT, 'web/service-worker.js')}`,
                                        '-P', path.join(ROOT, 'web/WriteServiceWorker.cmake')],
                              { encoding: 'utf8' });
    assert.equal(written.status, 0, written.stderr);

    const during = await visit(chromium.browser, server.url);
    assert.equal(during.second, false, 'a visit under way keeps the files it started with');
    // The check for a new build, as the browser makes it now and then (headless Chromium lets the
    // page's own early check hang).
    await pause(3000);
    await during.page.evaluate(async () => {
      await (await navigator.serviceWorker.getRegistration()).update();
    });
    await during.page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.waiting);
    }, { timeout: 30000, polling: 200 });
    assert.deepEqual(during.problems, []);
    await during.page.close();
    await pause(500);

    const after = await visit(chromium.browser, server.url);
    assert.equal(after.second, true, 'the visit after plays the new build');
    assert.deepEqual(after.problems, []);
    await after.page.close();
  } finally {
    await chromium.close();
    chromium.remove();
    server.stop();
    rmSync(site, { recursive: true, force: true });
  }
});
