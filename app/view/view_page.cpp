#include "app/view/view_page.h"

namespace view {
namespace {

// The layout is the page's own (templates place nothing): each screen fills the stage and
// flows its boxes in tree order, a popup (marked so by the engine) sits centred over what it
// opened on, behind its blocking background when it has one, and a list shows its items as rows.
constexpr std::string_view kPage = R"html(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>gameclient view</title>
<style>
body{margin:0;background:#0e1116;color:#e8ecf2;font-family:"IPAGothic","IPAPGothic","Noto Sans CJK JP",sans-serif}
#bar{height:40px;display:flex;align-items:center;gap:12px;padding:0 12px;background:#1d2330;font-size:14px;width:1256px}
#bar button{font:inherit;padding:4px 14px;background:#34405a;color:#fff;border:1px solid #7b8fbf;border-radius:4px;cursor:pointer}
#status{flex:1;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;color:#b9c4d8}
#state{font-weight:bold;color:#7fd38a}
#state.stopped{color:#ff7b7b}
#stage{position:relative;width:1280px;height:720px;overflow:hidden;background:#161b24}
.layer{position:absolute;inset:0;overflow:auto;pointer-events:none;padding:6px;box-sizing:border-box}
.layer *{pointer-events:auto}
.backdrop{position:absolute;inset:0;background:rgba(0,0,0,.55)}
.o.popup{position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);max-width:1040px;max-height:660px;overflow:auto;
 background:#232a3a;border:2px solid #c7a64a;border-radius:8px;padding:8px;box-shadow:0 0 24px #000;pointer-events:auto}
.o.popup.shares{top:auto;bottom:8px;transform:translateX(-50%);max-height:520px}
.loose{position:absolute;left:0;right:0;bottom:0;display:flex;gap:4px;padding:2px 6px;pointer-events:none;opacity:.8}
.o{display:flex;flex-direction:column;box-sizing:border-box;min-width:0}
.cap{font-size:10px;color:#8793a8;line-height:12px;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;max-width:220px}
.kids{display:flex;flex-wrap:wrap;gap:3px;align-items:flex-start}
.box{border:1px solid #394255;border-radius:4px;padding:2px 3px;background:rgba(255,255,255,.02)}
.label .text{white-space:pre-wrap;line-height:1.15;max-width:520px;overflow-wrap:anywhere}
.sprite>.tag,.texture>.tag{font-size:10px;padding:1px 4px;border-radius:3px;border:1px solid;white-space:nowrap;max-width:180px;overflow:hidden;text-overflow:ellipsis}
.tap{border:2px solid #6f95e8;background:#2a3856;border-radius:6px;cursor:pointer;padding:2px 5px}
.tap:hover{background:#35487a}
.tap.disabled{border:2px dashed #5b616d;background:#262a31;opacity:.5;cursor:not-allowed}
.tap.on{border-color:#7fd38a}
.cover{cursor:default}
.scrollbox{overflow:hidden;border:1px dashed #58708f;position:relative;background:rgba(80,110,160,.06)}
.scrollbox>.kids{position:relative;flex-wrap:nowrap}
.list{flex-direction:column;align-items:stretch}
.list>.o{width:100%}
.hlist{flex-direction:row;flex-wrap:nowrap}
input.field{font:inherit;font-size:14px;width:200px;background:#0f131a;color:#fff;border:1px solid #8aa0c8;border-radius:3px;padding:2px 4px}
</style></head>
<body>
<div id="bar"><span id="state">live</span><button id="back" title="the back key (Esc)">Back</button><span id="status">connecting…</span></div>
<div id="stage"></div>
<script>
"use strict";
const stage = document.getElementById('stage');
const statusLine = document.getElementById('status');
const stateMark = document.getElementById('state');
let stopped = false, version = -1;

function plain(t) { return (t || '').replace(/\[(?:[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|-|\/?[bius]|\/?sub|\/?sup|\/?url(?:=[^\]]*)?)\]/g, ''); }
function tint(c, a) {
  if (!c || c.length < 7) return 'rgba(255,255,255,' + a + ')';
  const r = parseInt(c.substr(1, 2), 16), g = parseInt(c.substr(3, 2), 16), b = parseInt(c.substr(5, 2), 16);
  return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')';
}
function el(tag, cls, text) { const e = document.createElement(tag); if (cls) e.className = cls; if (text !== undefined) e.textContent = text; return e; }

async function send(req) {
  if (stopped) { statusLine.textContent = 'the client has stopped'; return null; }
  try {
    const res = await fetch('/input', {method: 'POST', headers: {'Content-Type': 'application/json'}, body: JSON.stringify(req)});
    const body = await res.json();
    statusLine.textContent = body.error ? req.op + ': ' + body.error
      : req.op + ': ' + (body.landed ? body.landed + (body.tapped ? '' : ' (the blocking background took it)') : body.scrolled || body.typed || 'sent');
    window.lastReply = body;
    return body;
  } catch (e) { statusLine.textContent = req.op + ': no answer'; return null; }
}

// Popups met inside a layer, drawn as layers of their own right after it (see render).
let lifted = [];

function build(n, parentKind) {
  const d = el('div', 'o ' + (n.k || 'plain'));
  d.dataset.id = n.id; d.dataset.a = n.a; d.title = n.a;
  const kids = n.c || [];
  if (n.tap) { d.classList.add('tap'); if (n.off) d.classList.add('disabled'); if (n.on === 1) d.classList.add('on'); }
  else if (kids.length && n.k !== 'scroll') d.classList.add('box');
  const shows = n.k === 'label' || n.k === 'input';
  if ((kids.length && n.k !== 'label') || (n.tap && !shows) || n.k === 'scroll') d.appendChild(el('div', 'cap', n.n + (n.on !== undefined ? (n.on ? ' ☑' : ' ☐') : '')));
  if (n.k === 'label') {
    const t = el('span', 'text', plain(n.t));
    t.style.fontSize = Math.max(10, Math.min(26, Math.round(n.fs * 0.62))) + 'px';
    t.style.color = tint(n.col, 1);
    t.style.textAlign = n.al; d.style.alignItems = n.al === 'left' ? 'flex-start' : n.al === 'right' ? 'flex-end' : 'center';
    if (!plain(n.t)) t.textContent = '\u00a0';
    d.appendChild(t);
  } else if (n.k === 'sprite' || n.k === 'texture') {
    const name = n.k === 'sprite' ? n.sp : n.tx;
    const t = el('span', 'tag', (n.k === 'sprite' ? '◆ ' : '▣ ') + (name || n.n));
    t.style.background = tint(n.col, 0.28); t.style.borderColor = tint(n.col, 0.8);
    t.title = n.k === 'sprite' ? (n.at ? n.at + '/' : '') + (name || '') : name || '';
    d.appendChild(t);
  } else if (n.k === 'input') {
    const f = el('input', 'field'); f.value = n.v; f.dataset.id = n.id;
    f.addEventListener('change', () => send({op: 'type', id: n.id, text: f.value}));
    f.addEventListener('keydown', e => e.stopPropagation());
    d.appendChild(f);
  }
  let holder = d;
  if (n.k === 'scroll') {
    const box = el('div', 'scrollbox');
    box.style.width = Math.max(120, Math.min(1200, n.vx)) + 'px';
    box.style.height = Math.max(60, Math.min(n.mv === 'h' ? 460 : 600, n.vy)) + 'px';
    box.dataset.id = n.id; box.dataset.a = n.a;
    scrollable(box, n);
    d.appendChild(box); holder = box;
  }
  if (kids.length) {
    const k = el('div', 'kids');
    if (n.grid) k.classList.add(parentKind === 'h' ? 'hlist' : 'list');
    if (n.k === 'scroll') { k.style.transform = 'translate(' + (-n.ox) + 'px,' + n.oy + 'px)'; if (n.mv === 'h') k.classList.add('hlist'); }
    for (const c of kids) {
      if (c.pop) lifted.push(c);
      else k.appendChild(build(c, n.k === 'scroll' ? n.mv : parentKind));
    }
    holder.appendChild(k);
  }
  return d;
}

function scrollable(box, n) {
  const along = ev => n.mv === 'h' ? ev.deltaX || ev.deltaY : ev.deltaY;
  box.addEventListener('wheel', ev => { ev.preventDefault(); send({op: 'scroll', id: n.id, amount: along(ev)}); }, {passive: false});
  box.addEventListener('pointerdown', ev => {
    const x0 = ev.clientX, y0 = ev.clientY;
    const up = e2 => {
      window.removeEventListener('pointerup', up);
      const d = n.mv === 'h' ? x0 - e2.clientX : y0 - e2.clientY;
      if (Math.abs(d) > 6) send({op: 'scroll', id: n.id, amount: d});
    };
    window.addEventListener('pointerup', up);
  });
}

function isLoose(n) { return !(n.c && n.c.length) && !n.tap && !n.cover && !n.pop; }
// A plain object that holds screens (objects with parts of their own) or popups, as the UI
// root's "base" does: each of its children is a layer. Any other object is one layer.
function holdsScreens(n) {
  const kids = n.c || [];
  return !n.k && !n.tap && !n.cover && !n.pop && kids.some(g => g.pop || (g.c || []).length);
}

// A popup, as its opener marked it, sits centred over the stage above what came before it,
// behind its blocking background when it has one (else low on the stage); everything else
// flows in its layer.
function addLayer(n, keep, loose) {
  if (isLoose(n)) { loose.appendChild(build(n)); return; }
  if (n.cover) { const b = el('div', 'backdrop cover'); b.dataset.id = n.id; b.dataset.a = n.a; b.dataset.cover = '1'; stage.appendChild(b); }
  const wrap = el('div', 'layer'); wrap.dataset.layer = n.a;
  lifted = [];
  const inner = build(n);
  const within = lifted;
  if (n.pop) {
    inner.classList.add('popup'); wrap.style.overflow = 'hidden';
    // One without a blocking background leaves the screen under it usable: it keeps to the
    // stage's lower part, so the top of that screen stays in sight and within reach.
    if (!n.cover) inner.classList.add('shares');
  }
  wrap.appendChild(inner); stage.appendChild(wrap);
  if (keep[n.a]) wrap.scrollTop = keep[n.a];
  for (const p of within) addLayer(p, keep, loose);
}

function render(m) {
  version = m.version;
  const keep = {};
  for (const l of stage.querySelectorAll('[data-layer]')) keep[l.dataset.layer] = l.scrollTop;
  stage.textContent = '';
  const layers = [];
  for (const r of m.tree) {
    if (r.pop) { layers.push(r); continue; }
    for (const c of r.c || []) {
      if (holdsScreens(c)) { for (const g of c.c) layers.push(g); } else layers.push(c);
    }
  }
  const loose = el('div', 'loose');
  for (const n of layers) addLayer(n, keep, loose);
  stage.appendChild(loose);
  document.body.dataset.version = version;
  if (m.stopped) markStopped();
}

function markStopped() {
  stopped = true; stateMark.textContent = 'stopped'; stateMark.classList.add('stopped');
  statusLine.textContent = 'the client has stopped';
}

// A click is a press and a release at one spot, taken by position: the boxes are drawn
// anew on every change, so the element pressed may be gone by the release.
let pressed = null;
stage.addEventListener('pointerdown', ev => { pressed = ev.button === 0 ? {x: ev.clientX, y: ev.clientY} : null; });
stage.addEventListener('pointerup', ev => {
  const p = pressed; pressed = null;
  if (!p || Math.abs(ev.clientX - p.x) > 6 || Math.abs(ev.clientY - p.y) > 6) return;  // a drag
  // The topmost box under the pointer that takes touches, or a blocking background over it.
  for (const e of document.elementsFromPoint(ev.clientX, ev.clientY)) {
    if (e.tagName === 'INPUT') return;
    if (e.dataset.cover || (e.classList.contains('tap') && !e.classList.contains('disabled'))) {
      send({op: 'touch', id: e.dataset.id}); return;
    }
  }
  statusLine.textContent = 'touch: nothing there takes a touch';
});
document.getElementById('back').addEventListener('click', () => send({op: 'back'}));
window.addEventListener('keydown', ev => { if (ev.key === 'Escape') send({op: 'back'}); });

const events = new EventSource('/events');
events.addEventListener('tree', ev => { const m = JSON.parse(ev.data); render(m); if (!stopped) statusLine.textContent = statusLine.textContent === 'connecting…' ? 'connected' : statusLine.textContent; });
events.addEventListener('stopped', () => { markStopped(); events.close(); });
events.onerror = () => { if (!stopped) { markStopped(); events.close(); } };
</script></body></html>
)html";

}  // namespace

std::string_view PageHtml() { return kPage; }

}  // namespace view
