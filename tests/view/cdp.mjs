// A small DevTools-protocol client of the system's Chromium over --remote-debugging-pipe
// (file descriptors 3 and 4, one JSON message per NUL), so the test needs no package.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

// The browser on PATH (or $CHROMIUM), or null.
export function findChromium() {
  const names = process.env.CHROMIUM ? [process.env.CHROMIUM] : ['chromium-headless-shell', 'chromium', 'chromium-browser'];
  for (const name of names) {
    const candidates = name.includes('/') ? [name] : (process.env.PATH || '').split(':').map(d => path.join(d, name));
    for (const c of candidates) {
      try { accessSync(c, constants.X_OK); return c; } catch { /* next */ }
    }
  }
  return null;
}

export class Browser {
  static async launch(executable) {
    const profile = mkdtempSync(path.join(tmpdir(), 'view-browser-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile, '--remote-debugging-pipe',
      '--hide-scrollbars', 'about:blank'];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    // Its own process group, so its helper processes go with it.
    const proc = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const b = new Browser(proc, profile);
    const { targetId } = await b.call('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await b.call('Target.attachToTarget', { targetId, flatten: true });
    b.session = sessionId;
    await b.call('Page.enable', {}, sessionId);
    await b.call('Runtime.enable', {}, sessionId);
    // A 1280x720 window: the page's bar and its stage have to fit it.
    await b.call('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false }, sessionId);
    return b;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.next = 1;
    this.waiting = new Map();
    this.stderr = '';
    let buffer = Buffer.alloc(0);
    proc.stdio[2].on('data', d => { this.stderr = (this.stderr + d).slice(-4000); });
    proc.stdio[4].on('data', chunk => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        const w = this.waiting.get(message.id);
        if (!w) continue;
        this.waiting.delete(message.id);
        if (message.error) w.reject(new Error(w.method + ': ' + message.error.message));
        else w.resolve(message.result);
      }
    });
    proc.on('exit', () => {
      for (const w of this.waiting.values()) w.reject(new Error('the browser exited: ' + this.stderr));
      this.waiting.clear();
    });
  }

  call(method, params = {}, sessionId = this.session) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async goto(url) { await this.call('Page.navigate', { url }); }

  // The value of an expression in the page (promises awaited).
  async eval(expression) {
    const r = await this.call('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error('in the page: ' + (r.exceptionDetails.exception?.description || r.exceptionDetails.text));
    return r.result.value;
  }

  async waitFor(expression, what, ms = 30000) {
    const end = Date.now() + ms;
    for (;;) {
      const v = await this.eval(expression).catch(() => undefined);
      if (v) return v;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await new Promise(r => setTimeout(r, 100));
    }
  }

  async click(x, y) {
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
      await this.call('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: type === 'mouseMoved' ? 0 : 1 });
    }
  }

  // Text typed into the focused field, as a keyboard's input method gives it.
  async type(text) { await this.call('Input.insertText', { text }); }

  async key(key, code = key, keyCode = 0) {
    for (const type of ['keyDown', 'keyUp']) {
      await this.call('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode });
    }
  }

  async screenshot() {
    const { data } = await this.call('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    try { await Promise.race([this.call('Browser.close', {}, undefined), new Promise(r => setTimeout(r, 2000))]); } catch { /* gone */ }
    if (this.proc.exitCode === null) {
      const exited = new Promise(r => this.proc.on('exit', r));
      this.proc.kill('SIGKILL');
      await exited;
    }
    try { process.kill(-this.proc.pid, 'SIGKILL'); } catch { /* the group is gone */ }
    for (const s of this.proc.stdio) s?.destroy();
    // A helper may still be writing its last files: the folder goes when it can.
    try { rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); } catch { /* left in tmp */ }
  }
}
