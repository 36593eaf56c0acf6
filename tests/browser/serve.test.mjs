// torvik-host serve in a real browser: Debian's Chromium, headless, driven by Playwright, against a
// live session on 127.0.0.1 only. Every wait is bounded; the whole file ends within a few minutes.
//   TORVIK_HOST=build/linux/host/torvik-host node --test serve.test.mjs
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {spawn, spawnSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const hostPath = process.env.TORVIK_HOST;
const outputDir = process.env.TORVIK_OUTPUT_DIR || fs.mkdtempSync(path.join(os.tmpdir(), "torvik-serve-"));
const scenarioPath = path.join(here, "hdg-sel.toml");
const kStartTimeout = 20000;

let server = null;
let baseUrl = "";
let port = 0;
let context = null;
let page = null;

// Chromium as Debian installs it, found on PATH (or named by CHROMIUM): Playwright downloads none.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      try { fs.accessSync(candidate, fs.constants.X_OK); return candidate; } catch { /* next */ }
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium (scripts/install-deps does)");
}

function startServer(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(hostPath, ["serve", ...args, "--port", "0"], {stdio: ["ignore", "pipe", "pipe"]});
    let out = "", err = "";
    const timer = setTimeout(() => reject(new Error(`serve did not start: ${out}${err}`)), kStartTimeout);
    child.stdout.on("data", chunk => {
      out += chunk;
      const match = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (match) { clearTimeout(timer); resolve({child, port: Number(match[1])}); }
    });
    child.stderr.on("data", chunk => { err += chunk; });
    child.on("exit", code => { clearTimeout(timer); reject(new Error(`serve ended (${code}): ${out}${err}`)); });
  });
}

// A plain request, with headers of our choosing (a browser would not send a foreign Host).
function request(method, urlPath, headers = {}, body = "") {
  return new Promise((resolve, reject) => {
    const req = http.request({host: "127.0.0.1", port, method, path: urlPath, headers, timeout: 5000}, res => {
      let data = "";
      res.on("data", chunk => { data += chunk; });
      res.on("end", () => resolve({status: res.statusCode, body: data}));
    });
    req.on("timeout", () => req.destroy(new Error("timed out")));
    req.on("error", reject);
    req.end(body);
  });
}

// The frame the run has reached, from an answer that carries nothing else.
const serverFrame = () => page.evaluate(async () =>
  (await (await fetch("/api/update?version=1000000000&timeline=1000000000&samples=1000000000&plays=1000000000")).json()).frame);

const frameOf = () => page.evaluate(() => Number(document.body.dataset.frame || -1));

async function waitForTimeline(text, timeout = 10000) {
  await page.waitForFunction(t => [...document.querySelectorAll("#timeline li")].some(li => li.textContent.includes(t)),
    text, {timeout});
}

// The pixels of a box of a gauge's picture, as the page shows it.
function gaugePixels(gauge, box) {
  return page.evaluate(([g, b]) => {
    const img = document.querySelector(`img[data-gauge="${g}"]`);
    const canvas = document.createElement("canvas");
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const ctx = canvas.getContext("2d");
    ctx.drawImage(img, 0, 0);
    return Array.from(ctx.getImageData(b.x, b.y, b.width, b.height).data);
  }, [gauge, box]);
}

before(async () => {
  assert.ok(hostPath, "TORVIK_HOST names the torvik-host to test");
  ({child: server, port} = await startServer([scenarioPath]));
  baseUrl = `http://127.0.0.1:${port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "torvik-chromium-"));
  // A fresh profile, no network but this machine's own: the flags keep Chromium from calling out.
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    viewport: {width: 2240, height: 1180},
    acceptDownloads: true,
    timeout: kStartTimeout,
  });
  context.setDefaultTimeout(15000);
  page = await context.newPage();
  await page.goto(baseUrl + "/");
});

after(async () => {
  if (context) await context.close();
  if (server) server.kill("SIGTERM");
});

test("the page shows all seventeen gauges, placed as the panel configuration places them", async () => {
  await page.waitForFunction(() => {
    const images = [...document.querySelectorAll("#panel img")];
    return images.length === 17 && images.every(i => i.naturalWidth > 0);
  });
  const gauges = await page.evaluate(() => [...document.querySelectorAll("#panel img")].map(i => ({
    gauge: i.dataset.gauge, left: i.style.left, top: i.style.top, width: i.naturalWidth,
    window: i.parentElement.dataset.ident})));
  assert.equal(gauges.length, 17);
  const byName = Object.fromEntries(gauges.map(g => [g.gauge, g]));
  assert.deepEqual([byName.PFD.left, byName.PFD.top, byName.PFD.width, byName.PFD.window], ["10px", "140px", 307, "MAIN_PANEL"]);
  assert.deepEqual([byName.MOH.left, byName.MOH.top, byName.MOH.window], ["183px", "400px", "OVERHEAD_PANEL"]);
  assert.deepEqual([byName.RADIO.left, byName.RADIO.top, byName.RADIO.window], ["30px", "330px", "THROTTLE_PANEL"]);
  assert.equal(byName.BALT.window, "500");
  assert.equal(byName.EICAS2.window, "502");
  // The module's own windows are closed until it opens them.
  assert.equal(await page.isVisible('.window[data-ident="500"]'), false);
});

test("hovering an area outlines it with its name and what a click does", async () => {
  const ap = page.locator('img[data-gauge="AP"]');
  await ap.hover({position: {x: 478, y: 128}});
  await page.waitForSelector("#hover:not([hidden])");
  const label = await page.textContent("#hover-label");
  assert.match(label, /AP HDG SEL \(heading knob push\)/);
  assert.match(label, /a click engages heading select \(HDG SEL\)/);
  const box = await page.evaluate(() => {
    const h = document.getElementById("hover");
    return [h.style.width, h.style.height];
  });
  assert.deepEqual(box, ["41px", "40px"]);
});

test("a click on HDG SEL engages it: the roll annunciation shows HDG SEL boxed, then plain", async () => {
  const roll = {x: 102, y: 0, width: 100, height: 24};
  const before = await gaugePixels("PFD", roll);
  await page.locator('img[data-gauge="AP"]').click({position: {x: 478, y: 128}});
  await waitForTimeline('AP (478, 128): area 5 "AP HDG SEL (heading knob push)"');
  await waitForTimeline("event    0x1010f value 1");
  // Picture 0 of the roll mode is HDG SEL boxed, picture 1 HDG SEL plain, five seconds later.
  await waitForTimeline('PFD #49 "PFD roll mode" (icon 2176) appears, showing picture 0');
  const boxed = await gaugePixels("PFD", roll);
  assert.notDeepEqual(boxed, before, "the roll annunciation's pixels changed");
  await waitForTimeline('PFD #49 "PFD roll mode" (icon 2176) shows picture 1', 12000);
  const plain = await gaugePixels("PFD", roll);
  assert.notDeepEqual(plain, boxed, "the box went");
  // The flying aircraft, east at first, turns toward the selected 135 degrees: the scenario's watched
  // heading, plotted from the start, has left 90.
  assert.equal(await page.evaluate(() => window.torvikView.firstValue(0)), 90);
  await page.waitForFunction(() => window.torvikView.lastValue(0) > 93, null, {timeout: 15000});
});

test("pause stops the frames, step runs exactly one, resume runs on", async () => {
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="yes"]');
  const paused = await frameOf();
  await page.waitForTimeout(400);
  assert.equal(await frameOf(), paused, "no frame runs while paused");
  await page.click("#step");
  await page.waitForFunction(f => Number(document.body.dataset.frame) === f + 1, paused);
  await page.waitForTimeout(300);
  assert.equal(await frameOf(), paused + 1, "one frame, not more");
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="no"]');
  await page.waitForFunction(f => Number(document.body.dataset.frame) > f + 5, paused + 1);
});

test("run to a time goes there and pauses; the speed sets how fast simulated time goes", async () => {
  await page.selectOption("#speed", "4");
  await page.waitForFunction(() => window.torvikView.speed() === 4);
  // x4: 72 frames a wall-clock second, read off the run itself over two seconds.
  const a = await serverFrame();
  await page.waitForTimeout(2000);
  const b = await serverFrame();
  assert.ok(b - a > 110 && b - a < 180, `${b - a} frames in two seconds at x4`);
  await page.selectOption("#speed", "1");
  const now = await page.evaluate(() => window.torvikView.time());
  const target = Math.ceil(now) + 20;
  await page.fill("#run-to-time", String(target));
  await page.click("#run-to button");
  await page.waitForSelector('#pause[data-paused="yes"]');
  await page.waitForFunction(f => Number(document.body.dataset.frame) === f, target * 18);
  await page.waitForTimeout(300);
  assert.equal(await frameOf(), target * 18, "paused on the frame of that time");
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="no"]');
});

// A press of the mouse at a point of a gauge's picture, as a person makes it.
async function clickAt(gauge, point) {
  const box = await page.locator(`img[data-gauge="${gauge}"]`).boundingBox();
  await page.mouse.click(box.x + point.x, box.y + point.y);
}

test("the module's own windows open and close as it toggles them", async () => {
  await clickAt("PFD", {x: 200, y: 250});
  await waitForTimeline("panel window 500 toggled");
  await page.waitForSelector('.window[data-ident="500"]:not([hidden])');
  assert.ok(await page.evaluate(() => document.querySelector('img[data-gauge="BALT"]').naturalWidth > 0));
  await clickAt("EICAS", {x: 195, y: 293});
  await page.waitForSelector('.window[data-ident="502"]:not([hidden])');
  await clickAt("PFD", {x: 200, y: 250});
  await page.waitForSelector('.window[data-ident="500"][hidden]', {state: "attached"});
  assert.equal(await page.isVisible('.window[data-ident="502"]'), true, "502 stays open");
  // Open over the main panel, 502 covers the EICAS's lower half: the crew closes it as the simulator lets
  // it, and the EICAS opens it again.
  await page.click('.window[data-ident="502"] .close');
  await page.waitForSelector('.window[data-ident="502"][hidden]', {state: "attached"});
  await clickAt("EICAS", {x: 195, y: 293});
  await page.waitForSelector('.window[data-ident="502"]:not([hidden])');
  await page.click('.window[data-ident="502"] .close');
  await page.waitForSelector('.window[data-ident="502"][hidden]', {state: "attached"});
});

test("a watched value is plotted and its plot grows as the run goes on", async () => {
  await page.fill("#watch-text", "0x6b");
  await page.click("#watch-form button");
  await page.waitForSelector("#plot canvas");
  const points = () => page.evaluate(() => window.torvikView.plotPoints());
  const first = await points();
  await page.waitForFunction(n => window.torvikView.plotPoints() > n + 9, first);
  // The selected heading's line (after the scenario's own heading): 135 in the scenario.
  assert.equal(await page.evaluate(() => window.torvikView.lastValue(1)), 135);
});

test("a value set from the page reaches the module as a scenario's [[set]] would", async () => {
  await page.fill("#override-target", "0x6b");
  await page.fill("#override-value", "200");
  await page.click("#override-form button[type=submit]");
  await waitForTimeline("scenario 0x6b = 200");
  await page.waitForFunction(() => window.torvikView.lastValue(1) === 200);
  // The aircraft's heading held at 180 while the model flies the rest, then given back to it.
  await page.fill("#override-target", "0x54");
  await page.fill("#override-value", "180");
  await page.click("#override-form button[type=submit]");
  await page.waitForFunction(() => window.torvikView.lastValue(0) === 180);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.torvikView.lastValue(0)), 180, "held");
  await page.click("#release");
  await waitForTimeline("0x54 is released: the aircraft gives it again");
  await page.waitForFunction(() => window.torvikView.lastValue(0) < 170);
});

// Drags with the mouse from a point of a gauge's picture by steps of (dx, dy) pixels.
async function dragOn(gauge, from, step, steps) {
  const box = await page.locator(`img[data-gauge="${gauge}"]`).boundingBox();
  await page.mouse.move(box.x + from.x, box.y + from.y);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) await page.mouse.move(box.x + from.x + step.x * i, box.y + from.y + step.y * i);
  await page.mouse.up();
}

const timelineCount = text => page.evaluate(t =>
  [...document.querySelectorAll("#timeline li")].filter(li => li.textContent.includes(t)).length, text);

test("the thrust levers follow a drag; the flap lever and the heading knob step toward it", async () => {
  await page.locator('img[data-gauge="THR"]').scrollIntoViewIfNeeded();
  // Up the thrust levers' area from above the radio panel (which covers its foot): a click at every
  // few pixels, each at the pointer.
  await dragOn("THR", {x: 323, y: 320}, {x: 0, y: -10}, 12);
  await page.waitForFunction(() => [...document.querySelectorAll("#timeline li")].filter(li =>
    /THR \(323, \d+\): area 1 "THR thrust levers/.test(li.textContent)).length >= 12);
  const heights = await page.evaluate(() => [...document.querySelectorAll("#timeline li")]
    .map(li => li.textContent.match(/THR \(323, (\d+)\): area 1/)).filter(Boolean).map(m => Number(m[1])));
  assert.ok(heights[heights.length - 1] < heights[0] - 80, `the clicks climb with the pointer: ${heights}`);
  // Down from the flap lever's upper half: every step clicks the "down one detent" half below.
  const before = await timelineCount('area 3 "THR flap lever, down one detent"');
  await dragOn("THR", {x: 468, y: 200}, {x: 0, y: 7}, 3);
  await page.waitForFunction(n => [...document.querySelectorAll("#timeline li")].filter(li =>
    li.textContent.includes('area 3 "THR flap lever, down one detent"')).length >= n + 3, before);
  // Right from the heading knob's left half: each step a click on its right half (+1).
  const knob = 'area 4 "AP heading knob, right half (+1)"';
  const clicks = await timelineCount(knob);
  await dragOn("AP", {x: 446, y: 61}, {x: 7, y: 0}, 3);
  await page.waitForFunction(([t, n]) => [...document.querySelectorAll("#timeline li")].filter(li =>
    li.textContent.includes(t)).length >= n + 3, [knob, clicks]);
});

test("the page plays the module's sounds from its buffers, with the volume it asked for", async () => {
  // The seat-belt selector up a step: the belt chime, played by the page (the press started its sound).
  await page.locator('img[data-gauge="OH"]').click({position: {x: 298, y: 319}});
  await waitForTimeline("TK_belt_sign.wav at volume 75");
  // Volume 75 is 0.75 of full scale; the chime does not loop.
  await page.waitForFunction(() => window.torvikSounds.some(p => p.file.endsWith("TK_belt_sign.wav")));
  const request = await page.evaluate(() => window.torvikSounds.find(p => p.file.endsWith("TK_belt_sign.wav")));
  assert.equal(request.gain, 0.75);
  assert.equal(request.looping, false);
  await page.waitForFunction(() => window.torvikView.started().some(s => s.gain === 0.75));
  const belt = await page.evaluate(() => {
    const play = window.torvikSounds.find(p => p.file.endsWith("TK_belt_sign.wav"));
    return window.torvikView.started().find(s => s.buffer === play.buffer);
  });
  assert.ok(belt, "the belt chime's buffer was started");
  assert.equal(belt.loop, false);
  // The buffer the page played holds the module's samples: as long as the WAV the host serves for it.
  const wav = await page.evaluate(async b => {
    const bytes = new DataView(await (await fetch(`/api/sound/${b}.wav`)).arrayBuffer());
    return {rate: bytes.getUint32(24, true), channels: bytes.getUint16(22, true), bytes: bytes.getUint32(40, true)};
  }, belt.buffer);
  assert.ok(Math.abs(belt.seconds - wav.bytes / (2 * wav.channels * wav.rate)) < 0.01, JSON.stringify([belt, wav]));
});

test("the timeline's filters are the text view's: the same lines as `--only pictures --gauge PFD`", async () => {
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="yes"]');
  await page.fill("#only", "pictures");
  await page.fill("#gauge-filter", "PFD");
  const shown = await page.evaluate(() => [...document.querySelectorAll("#timeline li")].map(li =>
    [li.querySelector(".t").textContent.trim(), li.querySelector(".c").textContent.trim(), li.querySelector(".x").textContent]));
  const href = await page.getAttribute("#text-view", "href");
  assert.equal(href, "/api/timeline.txt?only=pictures&gauge=PFD");
  const text = await page.evaluate(async h => (await fetch(h)).text(), href);
  // "    4.000 s  f72         90  picture  PFD #49 ..." : time, frame, the heading column, category, text.
  const lines = text.trim().split("\n").filter(l => !/^\s*time\s+frame/.test(l)).map(l => {
    const m = l.match(/^\s*([\d.]+) s\s+f\d+\s+\S+\s+(\S+)\s+(.*)$/);
    return [m[1] + " s", m[2], m[3]];
  });
  assert.ok(shown.length >= 3, JSON.stringify(shown));
  assert.equal(shown.length, lines.length);
  shown.forEach((line, i) => {
    assert.equal(line[0], lines[i][0]);
    assert.equal(line[1], lines[i][1]);
    assert.ok(lines[i][2].startsWith(line[2]), `${lines[i][2]} / ${line[2]}`);
  });
  assert.ok(shown.some(l => l[2].includes('PFD #49 "PFD roll mode"')));
  assert.ok(shown.every(l => l[1] === "picture" || l[1] === "FAULT" || l[1] === "expect"));
  // A kind the text view does not know is named as the text view would refuse it.
  await page.fill("#only", "pictures,colours");
  assert.match(await page.textContent("#status"), /no kind of line "colours"/);
  const refused = await page.evaluate(async () => (await fetch("/api/timeline.txt?only=colours")).status);
  assert.equal(refused, 400);
  await page.fill("#only", "");
  await page.fill("#gauge-filter", "");
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="no"]');
});

test("a second tab sees the same session", async () => {
  const second = await context.newPage();
  await second.goto(baseUrl + "/");
  await second.waitForFunction(() => [...document.querySelectorAll("#timeline li")].some(li =>
    li.textContent.includes("AP HDG SEL (heading knob push)")));
  const [a, b] = [await frameOf(), await second.evaluate(() => Number(document.body.dataset.frame))];
  assert.ok(Math.abs(a - b) < 40, `both tabs near the same frame (${a}, ${b})`);
  await second.close();
});

test("the screenshot of the page", async () => {
  await page.evaluate(() => window.scrollTo(0, 0));
  const file = process.env.TORVIK_SCREENSHOT || path.join(outputDir, "serve-page.png");
  await page.screenshot({path: file});
  assert.ok(fs.statSync(file).size > 10000);
});

test("a saved session replays with `run` to the same timeline", async () => {
  await page.click("#pause");
  await page.waitForSelector('#pause[data-paused="yes"]');
  const live = await page.evaluate(async () => (await fetch("/api/timeline.txt")).text());
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  const saved = path.join(outputDir, "saved-session.toml");
  await download.saveAs(saved);
  const text = fs.readFileSync(saved, "utf8");
  assert.match(text, /\[\[click\]\]\nat = [\d.]+\ngauge = "AP"\nx = 478\ny = 128/);
  assert.match(text, /\[\[pause\]\]/);
  const replay = spawnSync(hostPath, ["run", saved], {encoding: "utf8", timeout: 60000});
  assert.equal(replay.status, 0, replay.stderr);
  // The first line names the scenario's source (the file, now), and the replay shows the values the
  // page watched beside each line: the lines themselves must be the same.
  const lines = (timeline, columns) => timeline.trim().split("\n").filter(l => !/^\s*time\s+frame/.test(l)).slice(1)
    .map(l => { const w = l.trim().split(/\s+/); return [...w.slice(0, 3), ...w.slice(3 + columns)].join(" "); });
  const liveLines = lines(live, 1);
  const replayLines = lines(replay.stdout, 2);
  assert.ok(liveLines.length > 20);
  assert.deepEqual(replayLines, liveLines);
  await page.click("#pause");
});

test("requests addressed to another host, or changes from another site, are refused", async () => {
  const ok = await request("GET", "/api/layout", {Host: `127.0.0.1:${port}`});
  assert.equal(ok.status, 200);
  const foreign = await request("GET", "/api/layout", {Host: `attacker.example:${port}`});
  assert.equal(foreign.status, 403);
  const otherSite = await request("POST", "/api/control", {Host: `127.0.0.1:${port}`, Origin: "http://attacker.example",
    "Content-Type": "application/json"}, JSON.stringify({do: "pause"}));
  assert.equal(otherSite.status, 403);
  const form = await request("POST", "/api/control", {Host: `127.0.0.1:${port}`,
    "Content-Type": "text/plain"}, JSON.stringify({do: "pause"}));
  assert.equal(form.status, 403);
  const huge = await request("POST", "/api/watch", {Host: `127.0.0.1:${port}`, "Content-Type": "application/json"},
    JSON.stringify({text: "x".repeat(100000)}));
  assert.equal(huge.status, 413);
  const file = await request("GET", "/../CMakeLists.txt", {Host: `127.0.0.1:${port}`});
  assert.equal(file.status, 404);
});

test("the page's uPlot is the npm package's, licence included", () => {
  const vendored = path.join(here, "..", "..", "host", "serve", "page", "vendor");
  const npm = path.join(here, "node_modules", "uplot");
  for (const [mine, theirs] of [["uPlot.iife.min.js", "dist/uPlot.iife.min.js"], ["uPlot.min.css", "dist/uPlot.min.css"],
                                ["uPlot.LICENSE", "LICENSE"]]) {
    assert.ok(fs.readFileSync(path.join(vendored, mine)).equals(fs.readFileSync(path.join(npm, theirs))), mine);
  }
});
