// The browser version's speed in headless Chromium at a phone's viewport (390 x 844 at 3x):
// - the main thread's time per frame on the title screen, beside a floor page that only draws one
//   full-screen background a frame, and the frames a second of each;
// - the time from navigation to the first drawn frame on a second visit, offline, from the
//   service worker's copy.
// Figures only, no limits: run it after scripts/web --no-serve, with tests/web's packages
// installed (npm ci in tests/web):   node bench/web/speed.mjs [SECONDS]
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  ROOT, pause, phonePage, serve, startBrowser, touchInGame, waitForGame,
} from '../../tests/web/browser.mjs';

const SECONDS = Number(process.argv[2] || 5);
const BACKGROUND = path.join(ROOT, 'build/release/bin/assets/bg/home.jpg');

// The floor: a canvas at the device's pixel ratio that draws the title's background once a
// frame, and nothing else.
const FLOOR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;overflow:hidden}canvas{width:100vw;height:100vh;display:block}</style>
<canvas id="c"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = innerWidth * devicePixelRatio; canvas.height = innerHeight * devicePixelRatio;
const context = canvas.getContext('2d');
const image = new Image(); image.src = 'home.jpg';
image.onload = () => { const frame = () => { context.drawImage(image, 0, 0, canvas.width, canvas.height);
  requestAnimationFrame(frame); }; frame(); performance.mark('numbleap-first-frame'); };
</script>`;

// Main-thread time and frames over the given seconds.
async function measure(page) {
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  const taskTime = async () => (await client.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  await page.evaluate(() => {
    window.framesCounted = 0;
    const count = () => { window.framesCounted += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const startTask = await taskTime();
  const startFrames = await page.evaluate(() => window.framesCounted);
  const started = Date.now();
  await pause(SECONDS * 1000);
  const frames = await page.evaluate(() => window.framesCounted) - startFrames;
  const seconds = (Date.now() - started) / 1000;
  const task = await taskTime() - startTask;
  return { msPerFrame: (task * 1000) / frames, framesPerSecond: frames / seconds };
}

const floorFolder = mkdtempSync(path.join(os.tmpdir(), 'numbleap-floor-'));
writeFileSync(path.join(floorFolder, 'index.html'), FLOOR_PAGE);
copyFileSync(BACKGROUND, path.join(floorFolder, 'home.jpg'));
const game = await serve();
const floor = await serve(floorFolder);
let chromium = await startBrowser();
try {
  const floorPage = (await phonePage(chromium.browser)).page;
  await floorPage.goto(floor.url);
  await waitForGame(floorPage);
  await pause(1000);
  const floorFigures = await measure(floorPage);
  await floorPage.close();

  const { page } = await phonePage(chromium.browser);
  await page.goto(game.url);
  await waitForGame(page);
  // The first run's two choices lead to the title.
  const touch = touchInGame(page);
  await pause(800);
  await touch.tap(208, 1645);
  await pause(1200);
  await touch.tap(536, 1236);
  await pause(2000);
  const title = await measure(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.close();

  // A second visit, offline, in a restarted browser: everything from the kept copy.
  await chromium.close();
  chromium = await startBrowser(chromium.profile);
  const second = (await phonePage(chromium.browser)).page;
  await second.setOfflineMode(true);
  await second.goto(game.url);
  await waitForGame(second);
  const firstFrame = await second.evaluate(
    () => performance.getEntriesByName('numbleap-first-frame')[0].startTime);

  const row = (name, figures) => console.log(`${name.padEnd(28)} ${figures.msPerFrame.toFixed(2).padStart(7)} ms a frame  ${figures.framesPerSecond.toFixed(1).padStart(5)} frames a second`);
  console.log(`Main-thread time per frame, ${SECONDS} s each, 390x844 at 3x:`);
  row('floor (one background)', floorFigures);
  row('title screen', title);
  console.log(`title / floor: ${(title.msPerFrame / floorFigures.msPerFrame).toFixed(2)}`);
  console.log(`Second visit offline, navigation to the first drawn frame: ${firstFrame.toFixed(0)} ms`);
  console.log('The level screen is not in the game yet: its figure comes with it.');
} finally {
  await chromium.close();
  chromium.remove();
  game.stop();
  floor.stop();
  rmSync(floorFolder, { recursive: true, force: true });
}
