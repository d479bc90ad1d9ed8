// A journey level played by touch in the browser: the tutorial's button, then a drag across
// the wheel through the numbers of a right answer; after a reload the profile and the level's
// progress are still there.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  ROOT, PHONE, chooseFirstProfile, pause, phonePage, savedFiles, serve, startBrowser, touchInGame,
  waitForGame,
} from './browser.mjs';

const LETS_PLAY = [540, 1844];
// The wheel: its centre 540 units above the bottom of the screen, numbers on a ring of 240,
// the first at the top, clockwise.
const WHEEL_CENTRE_UP = 540;
const WHEEL_RADIUS = 240;
const SHOTS = path.join(ROOT, 'build/web/test-shots');

function wheelPlace(index, count) {
  const height = PHONE.height * 1080 / PHONE.width;
  const turn = 2 * Math.PI * index / count - Math.PI / 2;
  return [540 + WHEEL_RADIUS * Math.cos(turn), height - WHEEL_CENTRE_UP + WHEEL_RADIUS * Math.sin(turn)];
}

// The wheel's numbers to drag through for the equation: its operands in order, each a number of
// the wheel not taken yet.
function answerPath(equation, numbers) {
  const operands = equation.slice(0, equation.indexOf('=')).filter((token) => /^-?\d/.test(token));
  const taken = new Set();
  return operands.map((operand) => {
    const index = numbers.findIndex((number, i) => !taken.has(i) && String(number) === operand);
    assert.ok(index >= 0, `the wheel ${numbers} has no ${operand} left`);
    taken.add(index);
    return wheelPlace(index, numbers.length);
  });
}

async function levelRecord(page) {
  const text = (await savedFiles(page))['grassland.json'];
  return text ? JSON.parse(text)['0'] : null;
}

test('a journey level answered by dragging across the wheel keeps its progress', async () => {
  const server = await serve();
  const chromium = await startBrowser();
  try {
    const { page, problems } = await phonePage(chromium.browser);
    await page.goto(server.url);
    await waitForGame(page);
    await chooseFirstProfile(page);
    const touch = touchInGame(page);

    await page.goto(`${server.url}?open=/level&data=${encodeURIComponent('{"level":0,"mode":"journey"}')}`);
    await waitForGame(page);
    await pause(1500);
    await touch.tap(...LETS_PLAY);
    await pause(1000);
    const record = await levelRecord(page);
    assert.ok(record && record.equations.length > 0, 'the level is saved as it starts');
    assert.equal(Object.keys(record.solvedEquations).length, 0);

    await touch.drag(answerPath(record.equations[0], record.numbers));
    let solved = null;
    for (let tries = 0; tries < 50 && !solved; ++tries) {
      await pause(200);
      const now = await levelRecord(page);
      solved = Object.keys(now.solvedEquations).length > 0 ? now : null;
    }
    assert.ok(solved, 'the drag solved the first equation');
    mkdirSync(SHOTS, { recursive: true });
    writeFileSync(path.join(SHOTS, 'level-first-answer.png'), await page.screenshot());

    await page.goto(server.url);
    await waitForGame(page);
    const kept = await savedFiles(page);
    assert.equal(JSON.parse(kept['profiles.json'])[0].avatar, 'leopard');
    assert.deepEqual(JSON.parse(kept['grassland.json'])['0'].solvedEquations, solved.solvedEquations);
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    await chromium.close();
    chromium.remove();
    server.stop();
  }
});
