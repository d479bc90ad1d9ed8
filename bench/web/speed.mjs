// The browser version's speed in headless Chromium at a phone's viewport (390 x 844 at 3x):
// - the main thread's time per frame on the title and the level screen (all of it, and the part
//   that runs the game's code), beside a floor page that only draws one full-screen background a frame, and
//   the frames a second of each;
// - the bytes of a first visit, the service worker's copy included;
// - the time from navigation to the first drawn frame on a second visit, offline, from the
//   service worker's copy.
// Figures only, no limits: run it after scripts/web --no-serve, with tests/web's packages
// installed (npm ci in tests/web):   node bench/web/speed.mjs [SECONDS [DENSITY]]
// (DENSITY: device pixels per CSS pixel, 3 unless given).
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  PHONE, ROOT, chooseFirstProfile, pause, phonePage, serve, startBrowser, touchInGame,
  waitForGame,
} from '../../tests/web/browser.mjs';

const SECONDS = Number(process.argv[2] || 5);
const VIEWPORT = { ...PHONE, deviceScaleFactor: Number(process.argv[3] || PHONE.deviceScaleFactor) };
const BACKGROUND = path.join(ROOT, 'build/release/bin/assets/bg/home.jpg');

// The floor: a WebGL canvas at the device's pixel ratio, as the game's, that draws the title's
// background once a frame as one textured square, and nothing else.
const FLOOR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;overflow:hidden}canvas{width:100vw;height:100vh;display:block}</style>
<canvas id="c"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = innerWidth * devicePixelRatio; canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext('webgl', { alpha: false, antialias: false });
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER,
  'attribute vec2 p; varying vec2 t; void main() { t = vec2(p.x, -p.y) * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
  'precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }'));
gl.linkProgram(program); gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0); gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
const image = new Image(); image.src = 'home.jpg';
image.onload = () => {
  gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGB, gl.RGB, gl.UNSIGNED_BYTE, image);
  gl.viewport(0, 0, canvas.width, canvas.height);
  const frame = () => { gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); requestAnimationFrame(frame); };
  frame(); performance.mark('numbleap-first-frame');
};
</script>`;

// Main-thread time and frames over the given seconds.
async function measure(page) {
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  const times = async () => {
    const { metrics } = await client.send('Performance.getMetrics');
    const value = (name) => metrics.find((metric) => metric.name === name).value;
    return { task: value('TaskDuration'), script: value('ScriptDuration') };
  };
  await page.evaluate(() => {
    window.framesCounted = 0;
    const count = () => { window.framesCounted += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const start = await times();
  const startFrames = await page.evaluate(() => window.framesCounted);
  const started = Date.now();
  await pause(SECONDS * 1000);
  const frames = await page.evaluate(() => window.framesCounted) - startFrames;
  const seconds = (Date.now() - started) / 1000;
  const end = await times();
  return {
    msPerFrame: ((end.task - start.task) * 1000) / frames,
    scriptMsPerFrame: ((end.script - start.script) * 1000) / frames,
    framesPerSecond: frames / seconds,
  };
}

const floorFolder = mkdtempSync(path.join(os.tmpdir(), 'numbleap-floor-'));
writeFileSync(path.join(floorFolder, 'index.html'), FLOOR_PAGE);
copyFileSync(BACKGROUND, path.join(floorFolder, 'home.jpg'));
const game = await serve();
const floor = await serve(floorFolder);
let chromium = await startBrowser();
try {
  const floorPage = (await phonePage(chromium.browser, VIEWPORT)).page;
  await floorPage.goto(floor.url);
  await waitForGame(floorPage);
  await pause(1000);
  const floorFigures = await measure(floorPage);
  await floorPage.close();

  const { page } = await phonePage(chromium.browser, VIEWPORT);
  await page.goto(game.url);
  await waitForGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await pause(500);
  const firstVisitBytes = game.sent();
  // The first run's two choices lead to the title.
  await chooseFirstProfile(page, 2000);
  const title = await measure(page);
  // The first journey level, past its tutorial, as a player waits over the first equation.
  await page.goto(`${game.url}?open=/level&data=${encodeURIComponent('{"level":0,"mode":"journey"}')}`);
  await waitForGame(page);
  await pause(1500);
  await touchInGame(page, VIEWPORT).tap(540, 1844);
  await pause(1500);
  const level = await measure(page);
  await page.close();

  // A second visit, offline, in a restarted browser: everything from the kept copy.
  await chromium.close();
  chromium = await startBrowser(chromium.profile);
  const second = (await phonePage(chromium.browser, VIEWPORT)).page;
  await second.setOfflineMode(true);
  await second.goto(game.url);
  await waitForGame(second);
  const firstFrame = await second.evaluate(
    () => performance.getEntriesByName('numbleap-first-frame')[0].startTime);

  const row = (name, figures) => console.log(
    `${name.padEnd(24)} ${figures.msPerFrame.toFixed(2).padStart(7)} ms  ` +
    `${figures.scriptMsPerFrame.toFixed(2).padStart(6)} ms  ${figures.framesPerSecond.toFixed(1).padStart(5)}`);
  console.log(`Per frame over ${SECONDS} s at 390x844, ${VIEWPORT.deviceScaleFactor}x (headless, software WebGL):`);
  console.log(`${''.padEnd(24)} main thread  script  frames/s`);
  row('floor (one background)', floorFigures);
  row('title screen', title);
  row('level screen', level);
  console.log(`title / floor: ${(title.msPerFrame / floorFigures.msPerFrame).toFixed(2)}, ` +
              `level / floor: ${(level.msPerFrame / floorFigures.msPerFrame).toFixed(2)}`);
  console.log(`First visit, every file as sent (compressed): ${(firstVisitBytes / 1e6).toFixed(2)} MB`);
  console.log(`Second visit offline, navigation to the first drawn frame: ${firstFrame.toFixed(0)} ms`);
} finally {
  await chromium.close();
  chromium.remove();
  game.stop();
  floor.stop();
  rmSync(floorFolder, { recursive: true, force: true });
}
