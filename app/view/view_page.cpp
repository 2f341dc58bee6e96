/*
 * Holds the browser page as one string: its style, and a script that mirrors the engine's shown
 * objects and sends input back. The script reads `/events`; a whole tree refills the `nodes` map,
 * while a list of changes must carry the next version number, or the page reconnects for a fresh
 * tree. `apply` first updates the model, then redraws the changed elements, then rearranges
 * children, and runs `layout` only when placement may have changed. `nodes`, `els` and `layers`
 * share the object ids as keys, so `forget` clears all three together. Clicks, typing and scrolls
 * go through `send`, which queues posts to `/input` one at a time.
 */
#include "app/view/view_page.h"

namespace view {
namespace {

// The layout is the page's own (templates place nothing): each screen fills the stage and
// flows its boxes in tree order, a popup (marked so by the engine) sits centred over what it
// opened on, behind its blocking background when it has one, and a list shows its items as rows.
// The stage keeps the templates' 1280x720 and scales to the window; a screen taller than the
// stage is drawn smaller so that all of it shows. The page keeps one element per object and
// changes only what an event says changed, so a field being typed in stays as it is.
constexpr std::string_view kPage = R"html(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>gameclient view</title>
<style>
html,body{margin:0;height:100%;overflow:hidden;background:#0e1116;color:#e8ecf2;font-family:"IPAGothic","IPAPGothic","Noto Sans CJK JP",sans-serif}
#bar{position:fixed;left:0;right:0;top:0;height:24px;display:flex;align-items:center;gap:10px;padding:0 8px;background:#1d2330;font-size:12px;box-sizing:border-box}
#bar button{font:inherit;padding:1px 10px;background:#34405a;color:#fff;border:1px solid #7b8fbf;border-radius:4px;cursor:pointer}
#status{flex:1;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;color:#b9c4d8}
#state{font-weight:bold;color:#7fd38a}
#state.stopped{color:#ff7b7b}
#frame{position:absolute;top:24px;left:0;width:1280px;height:720px;transform-origin:0 0}
#stage{position:relative;width:1280px;height:720px;overflow:hidden;background:#161b24}
.layer{position:absolute;inset:0;z-index:0;overflow:hidden;pointer-events:none;padding:6px;box-sizing:border-box}
.layer *{pointer-events:auto}
.layer>.o{position:relative;z-index:1}
.layer>.o:not(.popup)>.cap{display:none}
.backdrop{position:absolute;inset:0;background:rgba(0,0,0,.55)}
.o.popup{position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);max-width:1040px;max-height:660px;overflow:hidden;
 background:#232a3a;border:2px solid #c7a64a;border-radius:8px;padding:8px;box-shadow:0 0 24px #000;pointer-events:auto}
.o.popup.shares{top:auto;bottom:8px;transform:translateX(-50%);max-height:520px}
.loose{position:absolute;left:0;right:0;bottom:0;display:flex;gap:4px;padding:2px 6px;pointer-events:none;opacity:.8}
.o{display:flex;flex-direction:column;box-sizing:border-box;min-width:0}
.cap{font-size:10px;color:#8793a8;line-height:12px;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;max-width:220px}
.face{font-size:14px;line-height:18px;white-space:nowrap;color:#fff;padding:1px 4px}
.tap:has(.label:not(.empty))>.face>.words{display:none}
.tap:has(.label:not(.empty))>.face:not(:has(.sw)){display:none}
.kids{display:flex;flex-wrap:wrap;gap:3px;align-items:flex-start}
.box{border:1px solid #394255;border-radius:4px;padding:2px 3px;background:rgba(255,255,255,.02)}
.label .text{white-space:pre-wrap;line-height:1.15;max-width:520px;overflow-wrap:anywhere}
.sprite>.tag,.texture>.tag{font-size:10px;padding:1px 4px;border-radius:3px;border:1px solid;white-space:nowrap;max-width:180px;overflow:hidden;text-overflow:ellipsis}
.tap{border:2px solid #6f95e8;background:#2a3856;border-radius:6px;cursor:pointer;padding:2px 5px}
.tap:hover{background:#35487a}
.tap.disabled{border:2px dashed #5b616d;background:#262a31;opacity:.5;cursor:not-allowed}
.tap.on{border-color:#7fd38a}
.sw{font-size:14px;margin-right:3px;color:#8793a8}
.on>.face>.sw{color:#7fd38a}
.layer>.o.surface{position:absolute;inset:0;z-index:0;border:1px dashed rgba(111,149,232,.3);border-radius:0;background:transparent;padding:0}
.layer>.o.surface:hover{background:rgba(111,149,232,.06)}
.mark,.mark *{pointer-events:none!important}
.swmark{display:none}
.mark{color:#ffd36b;font-size:14px;line-height:16px;white-space:nowrap}
.cover{cursor:default}
.scrollbox{overflow:hidden;border:1px dashed #58708f;position:relative;background:rgba(80,110,160,.06)}
.scrollbox.free{overflow:auto}
.scrollbox>.kids{position:relative;flex-wrap:nowrap}
.list{flex-direction:column;align-items:stretch}
.list>.o{width:100%}
.hlist{flex-direction:row;flex-wrap:nowrap}
input.field{font:inherit;font-size:14px;width:200px;background:#0f131a;color:#fff;border:1px solid #8aa0c8;border-radius:3px;padding:2px 4px}
</style></head>
<body>
<div id="bar"><span id="state">live</span><button id="back" title="the back key (Esc)">Back</button><span id="status">connecting…</span></div>
<div id="frame"><div id="stage"></div></div>
<script>
"use strict";
const stage = document.getElementById('stage');
const frameBox = document.getElementById('frame');
const statusLine = document.getElementById('status');
const stateMark = document.getElementById('state');
const BAR = 24, W = 1280, H = 720;
let stopped = false, version = -1, scale = 1;

// The stage keeps its size and scales to the window, centred under the bar.
function fitStage() {
  scale = Math.min(window.innerWidth / W, (window.innerHeight - BAR) / H);
  frameBox.style.transform = 'scale(' + scale + ')';
  frameBox.style.left = Math.max(0, (window.innerWidth - W * scale) / 2) + 'px';
}
window.addEventListener('resize', fitStage);
fitStage();

// The model: every shown object by id, its own fields with its children's ids and its parent.
const nodes = new Map();
let roots = [];
const els = new Map();      // id -> its element
const layers = new Map();   // id of a layer's object -> {wrap, backdrop}
const loose = document.createElement('div'); loose.className = 'loose';
const switchMarks = new Set();

// What a label shows, its mark-up read as the engine reads it (the runs the engine sent).
function shownText(n) { return n.r ? n.r.map(r => r[0]).join('') : (n.t || ''); }
function tint(c, a) {
  if (!c || c.length < 7) return 'rgba(255,255,255,' + a + ')';
  const r = parseInt(c.substr(1, 2), 16), g = parseInt(c.substr(3, 2), 16), b = parseInt(c.substr(5, 2), 16);
  const al = c.length >= 9 ? parseInt(c.substr(7, 2), 16) / 255 : 1;
  return 'rgba(' + r + ',' + g + ',' + b + ',' + (a * al) + ')';
}
function el(tag, cls, text) { const e = document.createElement(tag); if (cls) e.className = cls; if (text !== undefined) e.textContent = text; return e; }

// Requests go one after another, so typing reaches the engine before the click that sends it.
let chain = Promise.resolve();
function send(req) {
  const p = chain.then(() => post(req));
  chain = p.catch(() => {});
  return p;
}
async function post(req) {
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

function ingest(n, parent) {
  if (nodes.has(n.id)) forget(n.id);
  const node = Object.assign({}, n);
  delete node.c;
  node.kids = (n.c || []).map(c => c.id);
  node.parent = parent;
  nodes.set(n.id, node);
  for (const c of n.c || []) ingest(c, n.id);
}
function forget(id) {
  const n = nodes.get(id);
  if (!n) return;
  for (const k of n.kids) { const c = nodes.get(k); if (c && c.parent === id) forget(k); }
  nodes.delete(id);
  const e = els.get(id);
  if (e) { e.remove(); els.delete(id); }
  const l = layers.get(id);
  if (l) { l.wrap.remove(); if (l.backdrop) l.backdrop.remove(); layers.delete(id); }
}

// The element of an object, made or brought up to date with its own fields (not its children).
function draw(id) {
  const n = nodes.get(id);
  let d = els.get(id);
  if (!d) { d = el('div'); d.dataset.id = id; els.set(id, d); }
  d.dataset.a = n.a; d.title = n.a;
  const mark = n.ptr || n.fx;
  const cls = ['o', n.k || 'plain'];
  if (n.tap && !mark) { cls.push('tap'); if (n.off) cls.push('disabled'); if (n.on === 1) cls.push('on'); if (n.full) cls.push('surface'); }
  else if (n.kids.length && n.k !== 'scroll' && !mark) cls.push('box');
  if (mark) cls.push('mark');
  if (n.k === 'label' && !shownText(n)) cls.push('empty');
  // A switch's mark is drawn as the switch's state.
  if (n.mk) { switchMarks.add(n.mk); const m = els.get(n.mk); if (m) m.classList.add('swmark'); }
  if (switchMarks.has(id)) cls.push('swmark');
  d.className = cls.join(' ');
  // Parts: a name caption over boxes, the face (what a control or a mark says), what the
  // widget shows, the children.
  const capText = (n.kids.length && n.k !== 'label' && !n.tap && !mark) || n.k === 'scroll' ? n.n : null;
  const cap = part(d, 'cap', capText !== null, () => el('div', 'cap'));
  if (cap) cap.textContent = capText;
  // A control says what the player reads on it: its label (drawn inside it), else its
  // caption, else its name; a switch shows whether it is on.
  const faced = n.tap && !mark && !n.full && n.k !== 'label' && n.k !== 'input';
  const face = part(d, 'face', faced || mark || n.on !== undefined, () => el('div', 'face'));
  if (face) {
    face.textContent = '';
    if (n.on !== undefined && !mark) face.appendChild(el('span', 'sw', n.on ? '☑' : '☐'));
    const words = mark ? (n.ptr ? '☛ ' : '✦ ') + (n.cap || (n.ptr ? '' : n.n)) : faced ? n.cap || n.n : n.cap || '';
    face.appendChild(el('span', 'words', words));
  }
  if (n.full) d.title = (n.cap || n.n) + ': a touch anywhere on this screen';
  d._faced = faced;
  drawBody(d, n);
  return d;
}

// The child element of `d` with that role, made when wanted and taken out when not; its
// place among the parts is fixed (cap, face, body, kids).
const ORDER = ['cap', 'face', 'body', 'kids'];
function part(d, role, wanted, make) {
  let p = d['_' + role];
  if (!wanted) { if (p) { p.remove(); d['_' + role] = null; } return null; }
  if (!p) {
    p = make(); d['_' + role] = p;
    const after = ORDER.slice(ORDER.indexOf(role) + 1).map(r => d['_' + r]).find(x => x && x.parentNode === d);
    d.insertBefore(p, after || null);
  }
  return p;
}

function drawBody(d, n) {
  const kind = n.k || '';
  if (d._kind !== kind) { part(d, 'body', false); d._kind = kind; }
  if (kind === 'label') {
    const t = part(d, 'body', true, () => el('span', 'text'));
    t.style.fontSize = Math.max(10, Math.min(26, Math.round(n.fs * 0.62))) + 'px';
    t.style.color = tint(n.col, 1);
    t.style.textAlign = n.al;
    d.style.alignItems = n.al === 'left' ? 'flex-start' : n.al === 'right' ? 'flex-end' : 'center';
    t.textContent = '';
    if (n.r) {
      for (const [text, col, style, url] of n.r) {
        const s = el(url ? 'a' : 'span', '', text);
        if (col) s.style.color = tint(col, 1);
        if (style.includes('b')) s.style.fontWeight = 'bold';
        if (style.includes('i')) s.style.fontStyle = 'italic';
        const lines = [style.includes('u') || url ? 'underline' : '', style.includes('s') ? 'line-through' : ''].filter(x => x);
        if (lines.length) s.style.textDecoration = lines.join(' ');
        if (style.includes('^')) s.style.verticalAlign = 'super';
        if (style.includes('v')) s.style.verticalAlign = 'sub';
        if (url) s.title = url;
        t.appendChild(s);
      }
    } else {
      t.textContent = n.t;
    }
    if (!shownText(n)) t.textContent = '\u00a0';
  } else if (kind === 'sprite' || kind === 'texture') {
    // A control's picture is said by its face; a mark is its face.
    const t = part(d, 'body', !(n.ptr || n.fx || d._faced), () => el('span', 'tag'));
    if (!t) return;
    const name = kind === 'sprite' ? n.sp : n.tx;
    t.textContent = (kind === 'sprite' ? '◆ ' : '▣ ') + (name || n.n);
    t.style.background = tint(n.col, 0.28); t.style.borderColor = tint(n.col, 0.8);
    t.title = kind === 'sprite' ? (n.at ? n.at + '/' : '') + (name || '') : name || '';
  } else if (kind === 'input') {
    const f = part(d, 'body', true, () => {
      const f = el('input', 'field');
      f.addEventListener('input', () => { f.dataset.typed = '1'; });
      f.addEventListener('change', () => {
        const text = f.value;
        send({op: 'type', id: f.dataset.id, text}).then(() => { if (f.value === text) delete f.dataset.typed; });
      });
      f.addEventListener('keydown', e => e.stopPropagation());
      return f;
    });
    f.dataset.id = n.id;
    // What the player is typing stays; the engine's value shows when the field is not in use.
    if (!f.dataset.typed && document.activeElement !== f && f.value !== n.v) f.value = n.v;
  } else if (kind === 'scroll') {
    const box = part(d, 'body', true, () => scrollable(el('div', 'scrollbox'), n.id));
    box.style.width = Math.max(120, Math.min(1200, n.vx)) + 'px';
    box.style.height = Math.max(60, Math.min(n.mv === 'h' ? 300 : 440, n.vy)) + 'px';
    box.dataset.id = n.id; box.dataset.a = n.a;
    box.classList.toggle('free', !n.room);
    scrolled.add(n.id);
  } else {
    part(d, 'body', false);
  }
}

// Where the children go: a scroll view's box, or the element itself.
function holderOf(d) { return d._kind === 'scroll' ? d._body : d; }

// The element of an object with its children in order, made where missing. Popups and
// whole-screen touch areas among them are placed by the layout, not here.
// An element made before keeps its children as the changes of its list arranged them.
function ensure(id) {
  let d = els.get(id);
  if (d) return d;
  d = draw(id);
  arrange(id);
  return d;
}
function arrange(id) {
  const n = nodes.get(id), d = els.get(id);
  if (!n || !d) return;
  const placed = n.kids.filter(k => { const c = nodes.get(k); return c && !c.pop && !c.full; });
  const holder = holderOf(d);
  let k = d._kids;
  if (!placed.length) { if (k) { k.remove(); d._kids = null; } return; }
  if (!k || k.parentNode !== holder) { if (k) k.remove(); k = el('div', 'kids'); d._kids = k; holder.appendChild(k); }
  const p = nodes.get(n.parent);
  k.className = 'kids' + (n.grid ? (p && p.k === 'scroll' && p.mv === 'h' ? ' hlist' : ' list') : '') + (n.k === 'scroll' && n.mv === 'h' ? ' hlist' : '');
  order(k, placed.map(ensure));
}
// Puts the elements into `box` in this order, moving only those out of place (a move would
// take the focus from a field being typed in).
function order(box, want) {
  for (let i = 0; i < want.length; ++i) {
    if (box.children[i] !== want[i]) box.insertBefore(want[i], box.children[i] || null);
  }
  while (box.children.length > want.length) box.lastChild.remove();
}

// A list shows where the engine's view is: its first rows at the start.
const scrolled = new Set();
function scrollAll() {
  for (const id of scrolled) {
    const n = nodes.get(id), d = els.get(id);
    if (!n || !d || !d._body || !n.room) continue;
    const box = d._body;
    if (n.mv === 'h') box.scrollLeft = n.pr * (box.scrollWidth - box.clientWidth);
    else box.scrollTop = n.pr * (box.scrollHeight - box.clientHeight);
  }
  scrolled.clear();
}

function scrollable(box, id) {
  const along = (n, ev) => n.mv === 'h' ? ev.deltaX || ev.deltaY : ev.deltaY;
  box.addEventListener('wheel', ev => {
    const n = nodes.get(id);
    if (!n || !n.room) return;  // the engine lets it not scroll: the page's own scroll shows the rest
    ev.preventDefault(); send({op: 'scroll', id, amount: along(n, ev)});
  }, {passive: false});
  box.addEventListener('pointerdown', ev => {
    const x0 = ev.clientX, y0 = ev.clientY;
    const up = e2 => {
      window.removeEventListener('pointerup', up);
      const n = nodes.get(id);
      if (!n || !n.room) return;
      const d = n.mv === 'h' ? x0 - e2.clientX : y0 - e2.clientY;
      if (Math.abs(d) > 6) send({op: 'scroll', id, amount: d});
    };
    window.addEventListener('pointerup', up);
  });
  return box;
}

function isLoose(n) { return !n.kids.length && !n.tap && !n.cover && !n.pop; }
// A plain object that holds screens (objects with parts of their own) or popups, as the UI
// root's "base" does: each of its children is a layer. Any other object is one layer.
function holdsScreens(n) {
  return !n.k && !n.tap && !n.cover && !n.pop && n.kids.some(k => { const g = nodes.get(k); return g && (g.pop || g.kids.length); });
}
// The fields that decide where an object is drawn.
function placing(n) { return [n.pop, n.cover, n.full, n.k, n.tap, n.kids.length > 0].join(); }

// The popups inside a layer (not those inside them) and its whole-screen touch areas.
function inside(id, pops, surfaces) {
  for (const k of nodes.get(id).kids) {
    const c = nodes.get(k);
    if (!c) continue;
    if (c.pop) { pops.push(k); continue; }
    if (c.full) surfaces.push(k);
    inside(k, pops, surfaces);
  }
}

// Which objects are layers and in what order: the screens, each followed by the popups
// opened inside it; a popup sits centred over the stage above what came before it, behind its
// blocking background when it has one (else low on the stage).
function layout() {
  const top = [];
  for (const rid of roots) {
    const r = nodes.get(rid);
    if (!r) continue;
    if (r.pop) { top.push(rid); continue; }
    for (const cid of r.kids) {
      const c = nodes.get(cid);
      if (c && holdsScreens(c)) { for (const g of c.kids) top.push(g); } else if (c) top.push(cid);
    }
  }
  const want = [], looseEls = [], inUse = new Set();
  const add = id => {
    const n = nodes.get(id);
    if (!n) return;
    if (isLoose(n)) { looseEls.push(ensure(id)); return; }
    let l = layers.get(id);
    if (!l) { l = {wrap: el('div', 'layer'), backdrop: null}; layers.set(id, l); }
    inUse.add(id);
    l.wrap.dataset.layer = n.a;
    if (n.cover && !l.backdrop) { l.backdrop = el('div', 'backdrop cover'); }
    if (!n.cover && l.backdrop) { l.backdrop.remove(); l.backdrop = null; }
    if (l.backdrop) { Object.assign(l.backdrop.dataset, {id, a: n.a, cover: '1'}); want.push(l.backdrop); }
    const inner = ensure(id);
    inner.classList.toggle('popup', !!n.pop);
    // One without a blocking background leaves the screen under it usable: it keeps to the
    // stage's lower part, so the top of that screen stays in sight and within reach.
    inner.classList.toggle('shares', !!n.pop && !n.cover);
    const pops = [], surfaces = [];
    inside(id, pops, surfaces);
    order(l.wrap, surfaces.map(s => { const e = els.get(s) || draw(s); arrange(s); return e; }).concat([inner]));
    want.push(l.wrap);
    for (const p of pops) add(p);
  };
  for (const id of top) add(id);
  for (const [id, l] of layers) {
    if (!inUse.has(id)) { l.wrap.remove(); if (l.backdrop) l.backdrop.remove(); layers.delete(id); }
  }
  order(loose, looseEls);
  want.push(loose);
  order(stage, want);
  fitSoon();
}

// A screen taller than the stage (or a popup taller than its box) is drawn smaller, so that
// all of it shows without a scroll.
let fitting = false;
function fitSoon() {
  if (fitting) return;
  fitting = true;
  requestAnimationFrame(() => {
    fitting = false;
    for (const id of layers.keys()) {
      const inner = els.get(id);
      if (!inner) continue;
      // A popup keeps its box and draws its parts smaller; a screen is drawn smaller whole.
      const popup = inner.classList.contains('popup');
      const target = popup ? inner._kids : inner;
      if (!target) continue;
      target.style.zoom = '';
      for (let pass = 0; pass < 3; ++pass) {
        const over = popup ? inner.scrollHeight / Math.max(1, inner.clientHeight)
                           : inner.getBoundingClientRect().height / scale / (H - 12);
        if (over <= 1.01) break;
        target.style.zoom = String(Math.max(0.4, parseFloat(target.style.zoom || '1') / over));
      }
    }
    scrollAll();
  });
}

function receive(m) {
  if (m.tree) {
    for (const id of [...nodes.keys()]) if (nodes.has(id)) forget(id);
    nodes.clear(); roots = [];
    for (const r of m.tree) ingest(r, null);
    roots = m.tree.map(r => r.id);
    layout();
  } else if (m.ops) {
    if (m.version !== version + 1) { statusLine.textContent = 'missed a change; reconnecting'; reconnect(); return; }
    apply(m.ops);
  }
  version = m.version;
  document.body.dataset.version = version;
  if (m.stopped) markStopped();
}

function apply(ops) {
  const drawn = new Set(), arranged = new Set();
  let relayout = false;
  for (const op of ops) {
    if (op.o === 'set') {
      const was = nodes.get(op.n.id);
      if (!was) continue;
      const n = Object.assign({}, op.n, {kids: was.kids, parent: was.parent});
      nodes.set(n.id, n);
      drawn.add(n.id);
      if (placing(was) !== placing(n)) { relayout = true; if (n.parent !== null) arranged.add(n.parent); }
      continue;
    }
    const pid = op.o === 'kids' ? op.id : null;
    const p = pid === null ? null : nodes.get(pid);
    if (pid !== null && !p) continue;
    const keep = new Set(op.ids);
    for (const k of (p ? p.kids : roots)) { const c = nodes.get(k); if (!keep.has(k) && c && c.parent === pid) forget(k); }
    for (const n of op['new']) ingest(n, pid);
    if (p) { p.kids = op.ids; arranged.add(pid); drawn.add(pid); } else roots = op.ids;
    relayout = true;
  }
  for (const id of drawn) if (els.has(id) && nodes.has(id)) draw(id);
  for (const id of arranged) if (els.has(id) && nodes.has(id)) arrange(id);
  if (relayout) layout();
  else if (scrolled.size) requestAnimationFrame(scrollAll);
}

function markStopped() {
  stopped = true; stateMark.textContent = 'stopped'; stateMark.classList.add('stopped');
  statusLine.textContent = 'the client has stopped';
}

// A click is a press and a release at one spot, taken by position.
let pressed = null;
stage.addEventListener('pointerdown', ev => { pressed = ev.button === 0 ? {x: ev.clientX, y: ev.clientY} : null; });
stage.addEventListener('pointerup', ev => {
  const p = pressed; pressed = null;
  if (!p || Math.abs(ev.clientX - p.x) > 6 || Math.abs(ev.clientY - p.y) > 6) return;  // a drag
  // The topmost box under the pointer that takes touches, or a blocking background over it.
  for (const e of document.elementsFromPoint(ev.clientX, ev.clientY)) {
    if (e.tagName === 'INPUT') return;
    if (e.dataset.cover || (e.classList.contains('tap') && !e.classList.contains('disabled'))) {
      window.clickedAt = performance.now();
      send({op: 'touch', id: e.dataset.id}); return;
    }
  }
  statusLine.textContent = 'touch: nothing there takes a touch';
});
document.getElementById('back').addEventListener('click', () => send({op: 'back'}));
window.addEventListener('keydown', ev => { if (ev.key === 'Escape') send({op: 'back'}); });

let events = null;
function connect() {
  events = new EventSource('/events');
  events.addEventListener('tree', ev => {
    receive(JSON.parse(ev.data));
    if (!stopped && statusLine.textContent === 'connecting…') statusLine.textContent = 'connected';
  });
  events.addEventListener('stopped', () => { markStopped(); events.close(); });
  events.onerror = () => { if (!stopped) { markStopped(); events.close(); } };
}
// A new stream starts with the whole tree.
function reconnect() { events.close(); version = -1; connect(); }
connect();
</script></body></html>
)html";

}  // namespace

// The view points into a literal with static storage, so it stays valid for the whole run, nobody
// frees it, and several threads may read it without a lock. Its length was counted up to the first
// zero byte, so a zero byte put into the page would cut off the rest. The literal is raw: a
// backslash sequence such as the no-break space in `drawBody` reaches the browser as typed and is
// read by the script, not by the C++ compiler. The page text must not contain the literal's
// closing sequence (parenthesis, `html`, double quote), which would end it early.
std::string_view PageHtml() { return kPage; }

}  // namespace view
