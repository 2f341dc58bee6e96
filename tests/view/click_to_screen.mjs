// The view page's click-to-screen time in the system's Chromium: a button clicked where the
// page draws it, until the label it changes shows its new text in a painted frame. Prints one
// line of JSON: {"clicks":N,"ms":[...],"median":M,"max":X}, or {"error":...} (exit 1; 77 with
// no browser). The view's benchmark runs it against a lobby with 1,000 more objects
// (bench/view_frame.cpp, BM_PageClickToScreen); by hand, against any running view:
//   node tests/view/click_to_screen.mjs 'http://127.0.0.1:PORT/?t=TOKEN' BUTTON_ADDRESS LABEL_ADDRESS [CLICKS]
import { Browser, findChromium } from './cdp.mjs';

const [url, button, label, count = '20'] = process.argv.slice(2);
if (!url || !button || !label) {
  console.log(JSON.stringify({ error: 'usage: click_to_screen.mjs URL BUTTON_ADDRESS LABEL_ADDRESS [CLICKS]' }));
  process.exit(1);
}
const chromium = findChromium();
if (!chromium) {
  console.log(JSON.stringify({ error: 'no chromium or chromium-headless-shell on PATH' }));
  process.exit(77);
}

const b = await Browser.launch(chromium);
let code = 0;
try {
  await b.goto(url);
  await b.waitFor(`!!document.querySelector('[data-a="${button}"]') && !!document.querySelector('[data-a="${label}"] .text')`,
    'the button and the label on the page', 60000);
  // In the page: each change of the label's text, timed from the last click to the second
  // animation frame after it (the first one painted with it).
  await b.eval(`(() => {
    window.shownAfter = [];
    const t = document.querySelector('[data-a="${label}"]');
    new MutationObserver(() => {
      const at = window.clickedAt;
      requestAnimationFrame(() => requestAnimationFrame(() => window.shownAfter.push(performance.now() - at)));
    }).observe(t, { subtree: true, childList: true, characterData: true });
  })()`);
  const ms = [];
  for (let i = 0; i < Number(count); ++i) {
    const at = await b.eval(`(() => { const e = document.querySelector('[data-a="${button}"]'); const r = e.getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
    await b.click(at.x, at.y);
    await b.waitFor(`window.shownAfter.length > ${i}`, 'click ' + (i + 1) + ' on the screen', 10000);
    ms.push(await b.eval(`window.shownAfter[${i}]`));
    await new Promise(r => setTimeout(r, 50));
  }
  const sorted = [...ms].sort((x, y) => x - y);
  const round = x => Math.round(x * 10) / 10;
  console.log(JSON.stringify({ clicks: ms.length, ms: ms.map(round), median: round(sorted[Math.floor(sorted.length / 2)]),
    max: round(sorted[sorted.length - 1]) }));
} catch (e) {
  console.log(JSON.stringify({ error: e.message }));
  code = 1;
} finally {
  await b.close();
}
process.exit(code);
