// How well the page keeps up with the live view at x1: a measurement, not a test. Runs `torvik-host
// serve SCENARIO` and the page in Debian's Chromium for SECONDS of wall time, then prints the frames
// the page showed per second, how far behind the run it was, and the bytes of answers it received per
// second. Run it on two cores to see the figure for a small machine:
//   taskset -c 2,3 node tests/browser/keep-up.mjs build/linux/host/torvik-host approach 20
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {chromium} from "playwright-core";

const [hostPath, scenario = "approach", seconds = "20"] = process.argv.slice(2);
const server = spawn(hostPath, ["serve", scenario, "--port", "0"], {stdio: ["ignore", "pipe", "inherit"]});
const port = await new Promise((resolve, reject) => {
  let out = "";
  server.stdout.on("data", chunk => {
    out += chunk;
    const match = out.match(/127\.0\.0\.1:(\d+)\//);
    if (match) resolve(Number(match[1]));
  });
  server.on("exit", code => reject(new Error(`serve ended (${code})`)));
});
const chromiumPath = process.env.CHROMIUM || "/usr/bin/chromium";
const context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "torvik-keep-up-")), {
  executablePath: chromiumPath, headless: true, viewport: {width: 2240, height: 1180},
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const page = await context.newPage();
let bytes = 0, answers = 0;
page.on("response", async response => {
  if (!response.url().includes("/api/update")) return;
  answers += 1;
  bytes += (await response.body().catch(() => Buffer.alloc(0))).length;
});
await page.goto(`http://127.0.0.1:${port}/`);
await page.waitForFunction(() => Number(document.body.dataset.frame) > 18);
const start = await page.evaluate(() => ({frame: Number(document.body.dataset.frame), at: performance.now(),
                                         busy: window.torvikView.busy()}));
bytes = 0;
answers = 0;
// The page's shown frame, sampled every 100 ms, and how many distinct frames it showed.
const samples = await page.evaluate(async ms => {
  const seen = new Set();
  const t0 = performance.now();
  while (performance.now() - t0 < ms) {
    seen.add(document.body.dataset.frame);
    await new Promise(r => requestAnimationFrame(r));
  }
  const shownLast = Number(document.body.dataset.frame);
  // The run's own frame now, from an answer that carries nothing else.
  const now = await (await fetch("/api/update?version=1000000000&timeline=1000000000&samples=1000000000&plays=1000000000")).json();
  return {shown: seen.size, last: shownLast, server: now.frame, at: performance.now(), busy: window.torvikView.busy()};
}, Number(seconds) * 1000);
const wall = (samples.at - start.at) / 1000;
const ran = samples.last - start.frame;
console.log(JSON.stringify({
  wall_s: Number(wall.toFixed(2)),
  frames_run_per_s: Number((ran / wall).toFixed(2)),
  answers_per_s: Number((answers / wall).toFixed(2)),
  frames_shown_per_s: Number((samples.shown / wall).toFixed(2)),
  page_behind_frames: samples.server - samples.last,
  page_ms_per_answer: Number(((samples.busy.ms - start.busy.ms) / (samples.busy.answers - start.busy.answers)).toFixed(2)),
  bytes_per_s: Math.round(bytes / wall),
}));
await context.close();
server.kill("SIGTERM");
