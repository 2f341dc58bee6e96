// The live view in the system's Chromium, in a 1280x720 window: the first-time road played by
// clicks from the title, the first-run road's lobby drawn, the world-map button clicked where
// the page shows it, the back key, a click on the lobby under the start girl choice landing on
// the choice's blocking background, popups over the lobby, a switch of the settings shown and
// flipped by a click, and typing into the chat kept while its times tick. Screenshots go to
// $VIEW_OUT.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Browser, findChromium } from './cdp.mjs';

const gameclient = process.env.GAMECLIENT;
const outDir = process.env.VIEW_OUT || path.join(tmpdir(), 'view-screens');
const chromium = findChromium();
if (!chromium) {
  console.log('no chromium or chromium-headless-shell on PATH (scripts/deps.sh installs it): skipped');
  process.exit(77);
}
const here = path.dirname(new URL(import.meta.url).pathname);
mkdirSync(outDir, { recursive: true });

// The client with its view, run on until the test stops it; resolves once it runs on for the view.
function startClient(extra) {
  const home = mkdtempSync(path.join(tmpdir(), 'view-home-'));
  const proc = spawn(gameclient, ['--fast', '--no-tree', '--view', '--data-dir', home, ...extra],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  proc.stderr.on('data', d => { err = (err + d).slice(-8000); });
  const ready = new Promise((resolve, reject) => {
    proc.stdout.on('data', d => {
      out += d;
      const url = /view: (http:\/\/127\.0\.0\.1:\d+\/\?t=[0-9a-f]{32})\n/.exec(out);
      if (url && out.includes('the client runs on for the view')) resolve(url[1]);
    });
    proc.on('exit', code => reject(new Error('gameclient exited with ' + code + '\n' + out + '\n' + err)));
  });
  // Stops it as Ctrl-C would; resolves to its exit code.
  const stop = async () => {
    if (proc.exitCode === null) {
      const exited = new Promise(r => proc.on('exit', r));
      proc.kill('SIGTERM');
      await exited;
    }
    rmSync(home, { recursive: true, force: true });
    return proc.exitCode;
  };
  return { proc, ready, stop, log: () => out + '\n' + err };
}

const shown = a => `!!document.querySelector('[data-a="${a}"]')`;
const centre = a => `(() => { const e = document.querySelector('[data-a="${a}"]'); if (!e) return null;
  const r = e.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + Math.min(r.height / 2, 12), w: r.width, h: r.height}; })()`;
const lastReply = 'window.lastReply ? JSON.stringify(window.lastReply) : ""';
// In the page: whether a rectangle lies on the stage as drawn.
const onStageFn = `function onStage(r) { const s = document.getElementById('stage').getBoundingClientRect();
  return r.top >= s.top - 1 && r.bottom <= s.bottom + 1 && r.left >= s.left - 1 && r.right <= s.right + 1; }`;
// In the page: what the page draws at `a`, where it shows (it must be on the stage and the
// topmost thing at its centre), or null.
const visible = (a, inner = '') => `(() => { ${onStageFn}
  const e = document.querySelector('[data-a="${a}"]${inner}'); if (!e) return null;
  const r = e.getBoundingClientRect(); if (!r.width || !onStage(r)) return null;
  const x = r.x + r.width / 2, y = r.y + Math.min(r.height / 2, 12), top = document.elementFromPoint(x, y);
  return top && (top === e || e.contains(top)) ? {x, y} : null; })()`;
// The page needs no scroll: neither the window nor any screen's layer scrolls.
const noScroll = `(() => { const d = document.documentElement;
  const layers = [...document.querySelectorAll('.layer')].filter(l => l.scrollHeight > l.clientHeight + 1 || l.scrollWidth > l.clientWidth + 1);
  return d.scrollHeight <= innerHeight && d.scrollWidth <= innerWidth && layers.length === 0 ? 'none' : 'scrolls: ' +
    layers.map(l => l.dataset.layer).join(', ') + ' page ' + d.scrollWidth + 'x' + d.scrollHeight; })()`;

async function withView(extra, body) {
  const client = startClient(extra);
  const browser = await Browser.launch(chromium);
  try {
    const url = await client.ready;
    await browser.goto(url);
    await body(browser, url, client);
  } finally {
    await browser.close();
    await client.stop();
  }
}

test('the first-run road: the lobby drawn, the world map by a click, back by the key', { timeout: 240000 }, async () => {
  await withView([], async (b, url, client) => {
    await b.waitFor(shown('UI Root/base/Lobby/LobbyMenu_worldmap'), 'the lobby on the page');
    writeFileSync(path.join(outDir, 'lobby.png'), await b.screenshot());

    // Every shown label of the lobby is on the page with its text. The lobby still fills in
    // (the event banner comes with a reply), so the tree fetched here may be a frame ahead of
    // the page: look again for a short while before calling a label missing.
    const missingNow = () => b.eval(`(async () => {
      const tree = (await (await fetch('/tree')).json()).tree;
      const out = [];
      const walk = n => {
        if (n.k === 'label' && n.a.startsWith('UI Root/base/Lobby/')) {
          const e = document.querySelector('[data-a="' + CSS.escape(n.a) + '"] .text');
          const want = shownText(n) || '\\u00a0';
          if (!e || e.textContent !== want || e.getBoundingClientRect().width === 0) out.push(n.a + ' ' + JSON.stringify(n.t));
        }
        for (const c of n.c || []) walk(c);
      };
      tree.forEach(walk);
      return out;
    })()`);
    let missing = await missingNow();
    for (const end = Date.now() + 3000; missing.length > 0 && Date.now() < end;) {
      await new Promise(r => setTimeout(r, 100));
      missing = await missingNow();
    }
    assert.deepEqual(missing, [], 'labels not drawn with their text');
    // The page's requests carry the cookie its address set; without it the view refuses them.
    assert.equal(await b.eval(`fetch('/tree', {credentials: 'omit'}).then(r => r.status)`), 403);
    const labels = await b.eval(`document.querySelectorAll('[data-a^="UI Root/base/Lobby/"].label').length`);
    assert.ok(labels > 10, 'the lobby shows its labels: ' + labels);

    const button = await b.eval(centre('UI Root/base/Lobby/LobbyMenu_worldmap'));
    assert.ok(button && button.w > 0, 'the world-map button has a place on the page');
    await b.click(button.x, button.y);
    await b.waitFor(shown('UI Root/base/WorldMap'), 'the world map after the click');
    assert.match(await b.eval(lastReply), /"landed":"UI Root\/base\/Lobby\/LobbyMenu_worldmap","ok":true,"tapped":true/);
    writeFileSync(path.join(outDir, 'world_map.png'), await b.screenshot());

    // The wheel over the map's scroll view drags it through the engine's input.
    const scroll = await b.eval(`(() => { const e = document.querySelector('.scrollbox[data-a="UI Root/base/WorldMap/Scroll"]');
      if (!e) return null; const r = e.getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
    assert.ok(scroll, 'the map\'s scroll view is on the page');
    await b.eval('window.lastReply = null');
    await b.call('Input.dispatchMouseEvent', { type: 'mouseWheel', x: scroll.x, y: scroll.y, deltaX: 0, deltaY: 120 });
    await b.waitFor(lastReply, 'the reply to the wheel');
    assert.match(await b.eval(lastReply), /"scrolled":"UI Root\/base\/WorldMap\/Scroll"/);

    await b.key('Escape', 'Escape', 27);
    await b.waitFor(`!document.querySelector('[data-a="UI Root/base/WorldMap"]') && ${shown('UI Root/base/Lobby/LobbyMenu_worldmap')}`,
      'the lobby again after the back key');

    // The client stops cleanly: the page says so.
    assert.equal(await client.stop(), 0, client.log());
    await b.waitFor(`document.getElementById('state').textContent === 'stopped'`, 'the stopped line');
  });
});

// The text of the label at `a` as the page shows it, or null.
const textOf = a => `(() => { const e = document.querySelector('[data-a="${a}"] .text'); return e ? e.textContent : null; })()`;
// What the page says on the control at `a`, or null.
const faceOf = a => `(() => { const e = document.querySelector('[data-a="${a}"] > .face'); return e ? e.textContent : null; })()`;
const sleep = ms => new Promise(r => setTimeout(r, ms));

test('the first-time road by clicks: the title\'s word, the terms ticked, the server list from its first row', { timeout: 240000 }, async () => {
  await withView(['--script', path.join(here, 'title_open.txt')], async b => {
    await b.waitFor(visible('UI Root/Title/Touch'), 'the title on the page');
    await b.waitFor(`!!document.querySelector('.tap[data-a="UI Root/Title/Sprite"]:not(.disabled)')`, 'the title taking touches');
    writeFileSync(path.join(outDir, 'title.png'), await b.screenshot());
    assert.equal(await b.eval(noScroll), 'none');
    // The title's touch area is the whole screen: a click on its word starts.
    const word = await b.eval(visible('UI Root/Title/Touch'));
    await b.click(word.x, word.y);
    await b.waitFor(lastReply, 'the reply to the click');
    assert.equal(JSON.parse(await b.eval(lastReply)).landed, 'UI Root/Title/Sprite');

    // The terms say what each tick agrees to and show it ticked once clicked.
    await b.waitFor(visible('UI Root/base/Agree/Agree/Check'), 'the terms');
    writeFileSync(path.join(outDir, 'terms.png'), await b.screenshot());
    const ticks = [['UI Root/base/Agree/Agree/Check', '利用規約に同意する'], ['UI Root/base/Agree/Agree1/Check', '個人情報の取り扱いに同意する']];
    for (const [a, words] of ticks) {
      assert.equal(await b.eval(faceOf(a)), '☐' + words);
      await clickBox(b, a);
      await b.waitFor(`${faceOf(a)} === '☑${words}'`, a + ' ticked');
    }
    await clickBox(b, 'UI Root/base/Agree/AgreeOK');
    assert.equal(await b.eval(faceOf('UI Root/base/Agree/AgreeOK')), '同意して始める');
    await clickBox(b, 'UI Root/base/LoginPopup/BtnGoogle');

    // The server list shows its first rows at once, inside its box.
    const current = await b.waitFor(textOf('UI Root/base/SelectServer/CurrentServer/ServerName'), 'the chosen server');
    await clickBox(b, 'UI Root/base/SelectServer/CurrentServer/ButtonChangeServer');
    const list = 'UI Root/base/SelectServer/AnotherServer/ScrollView';
    await b.waitFor(shown(list + '/Grid/ServerListItem0'), 'the server list');
    await sleep(300);
    const rows = await b.eval(`(() => {
      const box = document.querySelector('.scrollbox[data-a="${list}"]').getBoundingClientRect();
      return [...document.querySelectorAll('[data-a^="${list}/Grid/ServerListItem"].tap')].map(e => {
        const r = e.getBoundingClientRect();
        return {a: e.dataset.a, name: e.querySelector('.text').textContent, inside: r.top >= box.top && r.bottom <= box.bottom};
      });
    })()`);
    assert.ok(rows.length >= 3, JSON.stringify(rows));
    assert.deepEqual(rows.slice(0, 3).filter(r => !r.inside), [], 'the first rows are in sight');
    const same = rows.find(r => current.endsWith(' ' + r.name));
    assert.ok(same, 'the chosen server is listed: ' + current + ' ' + JSON.stringify(rows));
    await clickBox(b, same.a);
    await clickBox(b, 'UI Root/base/SelectServer/CurrentServer/ButtonEnterServer');
    const yes = await b.waitFor(`(() => { ${onStageFn}
      for (const e of document.querySelectorAll('.tap[data-a$="/Yes"]')) {
        const r = e.getBoundingClientRect();
        if (e.dataset.a.startsWith('UI Root/base/YesOrNoPopup') && r.width && onStage(r)) return {x: r.x + r.width / 2, y: r.y + r.height / 2};
      }
      return null; })()`, 'the question before the game');
    await b.click(yes.x, yes.y);
    await b.waitFor(visible('UI Root/base/Lobby/ExitButton'), 'the lobby', 60000);
    assert.equal(await b.eval(noScroll), 'none');
  });
});

// The lobby's chat refreshes its lines while it is open: what is typed stays in the field
// through those changes and goes out whole; a switch of the settings shows its state and
// changes it by a click.
test('in a 1280x720 window: typing into the chat kept while its lines change, a settings switch flipped by a click', { timeout: 240000 }, async () => {
  await withView([], async b => {
    await b.waitFor(visible('UI Root/base/Lobby/ExitButton'), 'the lobby on the page');
    assert.equal(await b.eval(noScroll), 'none');

    await clickBox(b, 'UI Root/base/Lobby/Chat/button');
    const field = 'UI Root/base/Chat/Input/Input', send = 'UI Root/base/Chat/Input/Sprite';
    const at = await b.waitFor(visible(field, ' > input'), 'the chat\'s input in sight');
    assert.ok(await b.eval(visible(send)), 'the send button in sight');
    assert.equal(await b.eval(faceOf(send)), '送信');
    assert.equal(await b.eval(noScroll), 'none');
    await b.click(at.x, at.y);
    const words = ['one', 'two', 'three', 'four', 'five'];
    const before = Number(await b.eval('document.body.dataset.version'));
    for (const [i, w] of words.entries()) {
      await b.type((i ? ' ' : '') + w);
      await sleep(750);
    }
    const typed = words.join(' ');
    assert.ok(Number(await b.eval('document.body.dataset.version')) >= before + 2, 'the page changed while typing');
    assert.equal(await b.eval(`document.querySelector('[data-a="${field}"] > input').value`), typed);
    await clickBox(b, send);
    await b.waitFor(`[...document.querySelectorAll('[data-a^="UI Root/base/Chat/Scroll/Grid/Chat_item"] .text')]
      .some(t => t.textContent.includes('${typed}'))`, 'the line sent whole');
    writeFileSync(path.join(outDir, 'chat.png'), await b.screenshot());
    await b.key('Escape', 'Escape', 27);
    await b.waitFor(`!document.querySelector('[data-a="UI Root/base/Chat"]')`, 'the chat closed');

    await clickBox(b, 'UI Root/base/Lobby/LobbyMenu_worldmap');
    await clickBox(b, 'UI Root/base/WorldMap/TopIconPanel/SideIcon/Setup');
    const se = 'UI Root/base/Setup/Setup/Grid/se/Box';
    await b.waitFor(visible(se), 'the settings');
    writeFileSync(path.join(outDir, 'settings.png'), await b.screenshot());
    for (const flip of [['☑効果音', '☐効果音'], ['☐効果音', '☑効果音']]) {
      assert.equal(await b.eval(faceOf(se)), flip[0]);
      await clickBox(b, se);
      await b.waitFor(`${faceOf(se)} === '${flip[1]}'`, 'the switch shown ' + flip[1]);
    }
  });
});

test('under the start girl choice a click on the lobby lands on the choice, not the lobby', { timeout: 240000 }, async () => {
  await withView(['--script', path.join(here, 'choice_girl_open.txt')], async (b, url) => {
    await b.waitFor(shown('UI Root/base/ChoiceGirl'), 'the start girl choice on the page');
    await b.waitFor(shown('UI Root/base/Lobby/ExitButton'), 'the lobby under it');
    writeFileSync(path.join(outDir, 'start_girl_choice.png'), await b.screenshot());

    // A lobby button the popup's box leaves uncovered, yet under its blocking background.
    const spot = await b.eval(`(() => { ${onStageFn}
      for (const e of document.querySelectorAll('[data-a^="UI Root/base/Lobby/"].tap')) {
        if (e.classList.contains('disabled')) continue;
        const r = e.getBoundingClientRect();
        const x = r.x + r.width / 2, y = r.y + Math.min(r.height / 2, 10);
        if (r.width === 0 || !onStage(r)) continue;
        const top = document.elementsFromPoint(x, y).find(t => t.dataset.cover || t.classList.contains('tap'));
        if (top && top.dataset.cover) return {x, y, a: e.dataset.a};
      }
      return null;
    })()`);
    assert.ok(spot, 'a lobby button lies under the blocking background');
    await b.click(spot.x, spot.y);
    await b.waitFor(lastReply, 'the reply to the click');
    const reply = JSON.parse(await b.eval(lastReply));
    assert.equal(reply.landed, 'UI Root/base/ChoiceGirl', 'the click reached the window: ' + JSON.stringify(reply));
    assert.equal(reply.tapped, false);

    // Touching the lobby button by its id, as a page of another making might, is refused.
    const refused = await b.eval(`(async () => {
      const id = document.querySelector('[data-a="${spot.a}"]').dataset.id;
      const r = await fetch('/input', {method: 'POST', headers: {'Content-Type': 'application/json'}, body: JSON.stringify({op: 'touch', id})});
      return r.status + ' ' + (await r.json()).error;
    })()`);
    assert.match(refused, /^409 .* is covered by "UI Root\/base\/ChoiceGirl"$/);
    await new Promise(r => setTimeout(r, 300));
    assert.ok(await b.eval(shown('UI Root/base/ChoiceGirl')), 'the choice is still open');
    assert.ok(await b.eval(shown(spot.a)), 'the lobby is as it was');
  });
});

// The box the page draws for the popup at `a` (not its backdrop), with its place, or null.
const popupBox = a => `(() => { const e = document.querySelector('.o.popup[data-a="${a}"]'); if (!e) return null;
  const r = e.getBoundingClientRect(), s = document.getElementById('stage').getBoundingClientRect();
  return {x: r.x, y: r.y, w: r.width, h: r.height, top: s.y, bottom: s.y + s.height, left: s.x, right: s.x + s.width,
          backdrop: !!document.querySelector('.backdrop[data-a="${a}"]')}; })()`;

// A shown lobby button whose spot on the page lies outside the popup's box, under its
// blocking background; null when none does.
const lobbyButtonUnder = popup => `(() => { ${onStageFn}
  const box = document.querySelector('.o.popup[data-a="${popup}"]').getBoundingClientRect();
  for (const e of document.querySelectorAll('[data-a^="UI Root/base/Lobby/"].tap')) {
    if (e.classList.contains('disabled')) continue;
    const r = e.getBoundingClientRect();
    const x = r.x + r.width / 2, y = r.y + Math.min(r.height / 2, 10);
    if (r.width === 0 || !onStage(r) || (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)) continue;
    const top = document.elementsFromPoint(x, y).find(t => t.dataset.cover || t.classList.contains('tap'));
    if (top && top.dataset.cover === '1' && top.dataset.a === '${popup}') return {x, y, a: e.dataset.a};
  }
  return null;
})()`;

// Checks the popup at `a` is drawn centred inside the stage with its backdrop.
async function expectCentredPopup(b, a) {
  const box = await b.waitFor(popupBox(a), 'the popup ' + a + ' drawn as a popup');
  assert.ok(box.backdrop, a + ' has its blocking background');
  assert.ok(box.y >= box.top && box.y + box.h <= box.bottom && box.x >= box.left && box.x + box.w <= box.right,
    a + ' lies inside the stage: ' + JSON.stringify(box));
  const middle = (box.top + box.bottom) / 2, centre = (box.left + box.right) / 2;
  assert.ok(Math.abs(box.y + box.h / 2 - middle) < 2 && Math.abs(box.x + box.w / 2 - centre) < 2,
    a + ' is centred: ' + JSON.stringify(box));
}

// A click on a lobby button under the popup lands on the popup's backdrop and opens nothing.
async function expectLobbyUnderPopupRefused(b, popup) {
  const spot = await b.eval(lobbyButtonUnder(popup));
  assert.ok(spot, 'a lobby button lies under the blocking background of ' + popup);
  const layers = `[...document.querySelectorAll('.layer')].map(l => l.dataset.layer)`;
  const before = await b.eval(layers);
  await b.eval('window.lastReply = null');
  await b.click(spot.x, spot.y);
  await b.waitFor(lastReply, 'the reply to the click');
  const reply = JSON.parse(await b.eval(lastReply));
  assert.equal(reply.landed, popup, 'the click reached the backdrop: ' + JSON.stringify(reply) + ' at ' + spot.a);
  assert.equal(reply.tapped, false);
  await new Promise(r => setTimeout(r, 300));
  // The request indicator comes and goes with the lobby's own requests; nothing else may.
  const opened = (await b.eval(layers)).filter(l => !before.includes(l) && l !== 'UI Root/base/Indicator');
  assert.deepEqual(opened, [], 'nothing opened');
  assert.ok(await b.eval(popupBox(popup)), popup + ' is still open');
}

async function clickBox(b, a) {
  const at = await b.waitFor(centre(a), a + ' on the page');
  await b.click(at.x, at.y);
}

test('popups over the lobby: the quit prompt, the mission popup and the PvP entry prompt', { timeout: 240000 }, async () => {
  await withView([], async b => {
    await b.waitFor(shown('UI Root/base/Lobby/ExitButton'), 'the lobby on the page');
    writeFileSync(path.join(outDir, 'lobby.png'), await b.screenshot());

    // The quit prompt's top object is a widget; it still draws as a popup over the lobby.
    await clickBox(b, 'UI Root/base/Lobby/ExitButton');
    await expectCentredPopup(b, 'UI Root/base/SearchWindow');
    writeFileSync(path.join(outDir, 'quit_prompt.png'), await b.screenshot());
    await expectLobbyUnderPopupRefused(b, 'UI Root/base/SearchWindow');
    await clickBox(b, 'UI Root/base/SearchWindow/No');
    await b.waitFor(`!document.querySelector('[data-a="UI Root/base/SearchWindow"]')`, 'the prompt closed by No');

    await clickBox(b, 'UI Root/base/Lobby/Mission');
    await expectCentredPopup(b, 'UI Root/base/MainMission');
    writeFileSync(path.join(outDir, 'mission_popup.png'), await b.screenshot());
    await expectLobbyUnderPopupRefused(b, 'UI Root/base/MainMission');
    await clickBox(b, 'UI Root/base/MainMission/Back');
    await b.waitFor(`!document.querySelector('[data-a="UI Root/base/MainMission"]')`, 'the mission popup closed');

    // The PvP lobby's ready button asks before entering; the question is answered by a click.
    await clickBox(b, 'UI Root/base/Lobby/LobbyBottom/BtnBattle');
    await clickBox(b, 'UI Root/base/CombatSelect/Pvp');
    await clickBox(b, 'UI Root/base/PVPLobby/BtnReady/base');
    await expectCentredPopup(b, 'UI Root/base/SearchWindow');
    writeFileSync(path.join(outDir, 'pvp_entry.png'), await b.screenshot());
    await clickBox(b, 'UI Root/base/SearchWindow/Yes');
    await b.waitFor(shown('UI Root/base/PVPNormalSelect'), 'the opponent list after Yes');
  });
});
