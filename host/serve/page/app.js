// The live view of torvik-host serve. Every picture comes from the host, drawn by the same painter as
// --snapshot; this page only places the gauges, passes clicks on, lists the timeline, plots the
// watched values and plays the sounds the module played.
"use strict";

const state = {
  nextFrame: 0, version: 0, timeline: 0, samples: 0, plays: 0, watchColumns: [],
  layout: null, gauges: {},      // name -> {img, window, place, areas}
  rows: [],                      // watched samples: [time, v1, v2, ...]
  marks: [],                     // {time_s, kind}
  entries: [],                   // timeline entries kept for the filters
  paused: true, frame: 0, time_s: 0,
  busyMs: 0, answers: 0,          // the time spent on the answers, and how many came
};

// The page's requests go one after another, so that the clicks of a drag reach the run in the order
// they were made.
let requests = Promise.resolve();
function postJson(path, body) {
  const sent = requests.then(async () => {
    const response = await fetch(path, {
      method: "POST", headers: {"Content-Type": "application/json"}, body: JSON.stringify(body),
    });
    const answer = await response.json().catch(() => ({error: response.statusText}));
    setStatus(answer.error || "");
    return answer;
  });
  requests = sent.catch(() => {});
  return sent;
}

function setStatus(text) { document.getElementById("status").textContent = text; }

// ---- the panel: windows and gauges placed as the panel configuration places them ----

function buildPanel(layout) {
  const panel = document.getElementById("panel");
  const main = layout.windows[0];
  // The main panel on the left, the overhead and below it the pedestal beside it; the module's own
  // windows float over the main panel where they open on the screen (500 top left, 502 bottom right).
  const gap = 24;
  let width = 0, height = 0;
  let column = {left: main.width + gap, top: gap};
  for (const win of layout.windows) {
    const div = document.createElement("div");
    div.className = "window";
    div.dataset.ident = win.ident;
    div.style.width = win.width + "px";
    div.style.height = win.height + "px";
    let left = 0, top = gap;
    if (win === main) {
      left = 0;
    } else if (win.number === 0) {
      left = column.left;
      top = column.top;
      column.top += win.height + gap;
    } else {
      div.classList.add("floating");
      const across = win.position % 3, down = Math.floor(win.position / 3);
      left = across === 0 ? 0 : across === 1 ? (main.width - win.width) / 2 : main.width - win.width;
      top = gap + (down === 0 ? 0 : down === 1 ? (main.height - win.height) / 2 : main.height - win.height);
      div.hidden = true;
    }
    width = Math.max(width, left + win.width);
    height = Math.max(height, top + win.height);
    div.style.left = left + "px";
    div.style.top = top + "px";
    const title = document.createElement("div");
    title.className = "title";
    title.textContent = win.number ? `${win.title} (window ${win.number}) ` : win.title;
    if (win.number) {
      // Closed as the simulator closes a window; the module's next toggle opens it again.
      const close = document.createElement("button");
      close.type = "button";
      close.className = "close";
      close.textContent = "×";
      close.title = "close the window";
      close.addEventListener("click", () => postJson("/api/close_window", {window: win.number}));
      title.appendChild(close);
    }
    div.appendChild(title);
    for (const place of win.gauges) {
      const img = document.createElement("img");
      img.alt = place.gauge;
      img.dataset.gauge = place.gauge;
      img.style.left = place.x + "px";
      img.style.top = place.y + "px";
      img.draggable = false;
      div.appendChild(img);
      state.gauges[place.gauge] = {img, window: div, place, areas: layout.areas[place.gauge] || []};
      attachMouse(img, place.gauge);
    }
    panel.appendChild(div);
  }
  panel.style.width = width + "px";
  panel.style.height = height + "px";
}

function showWindows(open) {
  for (const win of state.layout.windows) {
    if (!win.number) continue;
    const div = document.querySelector(`.window[data-ident="${win.ident}"]`);
    div.hidden = !open.includes(win.number);
  }
}

// The point in the gauge's own pixels under the pointer.
function gaugePoint(img, event) {
  const box = img.getBoundingClientRect();
  const scaleX = img.naturalWidth ? img.naturalWidth / box.width : 1;
  const scaleY = img.naturalHeight ? img.naturalHeight / box.height : 1;
  return {x: Math.floor((event.clientX - box.left) * scaleX), y: Math.floor((event.clientY - box.top) * scaleY)};
}

// The first area in list order whose box holds the point: the one a click reaches.
function areaAt(gauge, p) {
  return state.gauges[gauge].areas.find(a => p.x >= a.x && p.x < a.x + a.width && p.y >= a.y && p.y < a.y + a.height);
}

function describeArea(gauge, area) {
  const name = area.name || `${gauge} area ${area.index}`;
  const drag = {steps: " (hold to repeat, or drag toward it)", follows: " (drag: it follows the pointer)"}[area.drag] || "";
  return `${name}: a click ${area.does}${drag}`;
}

function showHover(gauge, area) {
  const hover = document.getElementById("hover");
  if (!area) { hover.hidden = true; return; }
  const {img, window: win} = state.gauges[gauge];
  const panel = document.getElementById("panel").getBoundingClientRect();
  const box = img.getBoundingClientRect();
  hover.style.left = box.left - panel.left + area.x + "px";
  hover.style.top = box.top - panel.top + area.y + "px";
  hover.style.width = area.width + "px";
  hover.style.height = area.height + "px";
  hover.dataset.gauge = gauge;
  hover.dataset.area = area.index;
  document.getElementById("hover-label").textContent = describeArea(gauge, area);
  hover.hidden = false;
  void win;
}

// A press is a click there. Holding an area that repeats while held repeats the click. Dragging from
// a stepping control (a knob's halves, the flap lever, the speedbrake...) clicks the stepping area the
// pointer moves toward, once every few pixels; dragging on the thrust levers, which are set by the
// height of the click, clicks where the pointer is, so that they follow it.
const kDragStepPixels = 6;
const kFollowPixels = 3;
const kNearbyPixels = 160;
const kRepeatMs = 200;
let drag = null;

function click(gauge, p) { return postJson("/api/click", {gauge, x: p.x, y: p.y}); }

// The stepping area the pointer moves toward, seen from the pressed area: the nearby one whose centre
// lies most nearly the way it moved, or the pressed one itself when it moves away from its partner
// (down from a flap lever's lower half, left from a knob's left half).
function steppingToward(gauge, pressed, move) {
  if (!pressed.click_at) return null;
  const from = pressed.click_at;
  const length = Math.hypot(move.x, move.y);
  let best = null, bestCosine = 0.5, away = false;
  for (const a of state.gauges[gauge].areas) {
    if (a === pressed || a.drag !== "steps" || !a.click_at) continue;
    const d = {x: a.click_at.x - from.x, y: a.click_at.y - from.y};
    const distance = Math.hypot(d.x, d.y);
    if (distance < 1 || distance > kNearbyPixels) continue;
    const cosine = (d.x * move.x + d.y * move.y) / (distance * length);
    if (cosine > bestCosine) { best = a; bestCosine = cosine; }
    if (cosine < -0.5) away = true;
  }
  return best || (away && pressed.drag === "steps" ? pressed : null);
}

function attachMouse(img, gauge) {
  img.addEventListener("pointermove", event => {
    const p = gaugePoint(img, event);
    if (!drag) { showHover(gauge, areaAt(gauge, p)); return; }
    const move = {x: p.x - drag.last.x, y: p.y - drag.last.y};
    const moved = Math.hypot(move.x, move.y);
    if (drag.area.drag === "follows" && moved >= kFollowPixels) {
      drag.last = p;
      drag.dragged = true;
      if (areaAt(gauge, p) === drag.area) click(gauge, p);
    } else if (drag.area.drag === "steps" && moved >= kDragStepPixels) {
      drag.last = p;
      drag.dragged = true;
      const target = steppingToward(gauge, drag.area, move);
      if (target) click(gauge, target.click_at);
    }
  });
  img.addEventListener("pointerleave", () => { if (!drag) showHover(gauge, null); });
  img.addEventListener("pointerdown", event => {
    event.preventDefault();
    startAudio();
    const p = gaugePoint(img, event);
    const area = areaAt(gauge, p);
    click(gauge, p);
    if (!area) return;
    img.setPointerCapture(event.pointerId);
    drag = {gauge, area, start: p, last: p, dragged: false, timer: null};
    if (area.repeats) {
      drag.timer = setInterval(() => { if (drag && !drag.dragged) click(gauge, drag.start); }, kRepeatMs);
    }
  });
  const end = () => { if (drag) { clearInterval(drag.timer); drag = null; } };
  img.addEventListener("pointerup", end);
  img.addEventListener("pointercancel", end);
}

// ---- the timeline, with the text view's filters ----

// The filter as --only, --gauge and --every-line take it: kinds of line (the host's words), a gauge.
function currentFilter() {
  const only = document.getElementById("only").value.split(",").map(s => s.trim()).filter(Boolean);
  const unknown = only.filter(k => !state.layout.timeline_kinds.includes(k));
  return {
    kinds: only.filter(k => state.layout.timeline_kinds.includes(k)), unknown,
    gauge: document.getElementById("gauge-filter").value.trim(),
    everyLine: document.getElementById("every-line").checked,
  };
}

// The text view's rule: a line of no kind (a fault, a failed expectation) always shows; otherwise it
// must be about the gauge asked for, and of one of the kinds asked for.
function shows(filter, entry) {
  if (!entry.kinds.length) return true;
  if (filter.gauge && entry.gauge !== filter.gauge) return false;
  return !filter.kinds.length || entry.kinds.some(k => filter.kinds.includes(k));
}

let runs = new Map();  // an open run of a repeated request -> its first line and its last entry

function entryItem(entry) {
  const li = document.createElement("li");
  li.className = "cat-" + entry.category;
  const t = document.createElement("span");
  t.className = "t";
  t.textContent = `${entry.time_s.toFixed(3).padStart(9)} s `;
  const c = document.createElement("span");
  c.className = "c";
  c.textContent = entry.category.padEnd(8) + " ";
  const text = document.createElement("span");
  text.className = "x";
  text.textContent = entry.text;
  const run = document.createElement("span");
  run.className = "run";
  li.append(t, c, text, run);
  return li;
}

// Appends the entry's line, or, when it repeats the run before it within a few frames (and every
// line is not asked for), counts it on the run's first line instead.
function showEntry(list, filter, entry) {
  if (entry.repeat && !filter.everyLine) {
    const open = runs.get(entry.repeat);
    if (open && entry.frame > open.last.frame && entry.frame - open.last.frame <= state.layout.repeat_frames) {
      open.last = entry;
      open.count += 1;
      if (open.li) {
        open.li.querySelector(".run").textContent =
          ` ... ${entry.repeat_end} (${open.count} over ${entry.frame - open.first.frame + 1} frames, until ${entry.time_s.toFixed(3)} s)`;
      }
      return;
    }
    runs.set(entry.repeat, {first: entry, last: entry, count: 1, li: null});
  }
  if (!shows(filter, entry)) return;
  const li = entryItem(entry);
  if (entry.repeat && !filter.everyLine) runs.get(entry.repeat).li = li;
  list.appendChild(li);
}

function addEntries(entries) {
  const list = document.getElementById("timeline");
  const atBottom = list.scrollTop + list.clientHeight >= list.scrollHeight - 4;
  const filter = currentFilter();
  for (const entry of entries) {
    state.entries.push(entry);
    if (["sound", "panel", "event", "click"].includes(entry.category) && entry.frame > 0)
      state.marks.push({time_s: entry.time_s, kind: entry.category});
    showEntry(list, filter, entry);
  }
  if (atBottom) list.scrollTop = list.scrollHeight;
}

function refilter() {
  const list = document.getElementById("timeline");
  const filter = currentFilter();
  setStatus(filter.unknown.length ? `no kind of line "${filter.unknown.join(", ")}" (the kinds: ${state.layout.timeline_kinds.join(", ")})` : "");
  list.replaceChildren();
  runs = new Map();
  for (const entry of state.entries) showEntry(list, filter, entry);
  list.scrollTop = list.scrollHeight;
  const query = new URLSearchParams();
  if (filter.kinds.length) query.set("only", filter.kinds.join(","));
  if (filter.gauge) query.set("gauge", filter.gauge);
  if (filter.everyLine) query.set("every_line", "1");
  document.getElementById("text-view").href = "/api/timeline.txt" + (query.size ? "?" + query : "");
}

// ---- watched values, plotted against time with the marks ----

let plot = null;
// The marks as `run --plot` draws them: each kind in a lane of its own, from the top down.
const kMarkKinds = ["sound", "panel", "event", "click"];
const kMarkColours = {sound: "#aa44cc", panel: "#22aa44", event: "#ee8800", click: "#00aacc"};
const kSeriesColours = ["#dd3333", "#1f5fbf", "#229922", "#bb7700", "#880088", "#008888"];

function markPlugin() {
  return {hooks: {draw: u => {
    const ctx = u.ctx;
    const lane = u.bbox.height / kMarkKinds.length;
    ctx.save();
    ctx.lineWidth = 1;
    for (const mark of state.marks) {
      const x = Math.round(u.valToPos(mark.time_s, "x", true));
      if (x < u.bbox.left || x > u.bbox.left + u.bbox.width) continue;
      const top = u.bbox.top + lane * kMarkKinds.indexOf(mark.kind);
      ctx.strokeStyle = kMarkColours[mark.kind];
      ctx.beginPath();
      ctx.moveTo(x + 0.5, top);
      ctx.lineTo(x + 0.5, top + lane);
      ctx.stroke();
    }
    ctx.restore();
  }}};
}

function plotData() {
  const columns = [state.rows.map(r => r[0])];
  state.watchColumns.forEach((_, i) => columns.push(state.rows.map(r => (r[i + 1] ?? null))));
  return columns;
}

function rebuildPlot() {
  const box = document.getElementById("plot");
  if (plot) { plot.destroy(); plot = null; }
  if (!state.watchColumns.length) return;
  const series = [{label: "time (s)"}];
  state.watchColumns.forEach((label, i) => series.push({label, stroke: kSeriesColours[i % kSeriesColours.length], width: 1.5}));
  plot = new uPlot({
    width: Math.max(360, box.clientWidth || 420), height: 220, series, plugins: [markPlugin()],
    scales: {x: {time: false}}, axes: [{label: "simulated time (s)"}, {}],
  }, plotData(), box);
}

// ---- sounds: the module's own buffers, played with the volume and looping it asked for ----

let audio = null;
const decoded = new Map();   // buffer index -> AudioBuffer
const playing = new Map();   // buffer index -> source
window.torvikSounds = [];    // every play request the page was told of
const started = [];          // the buffers it started playing

function startAudio() {
  if (!audio && window.AudioContext) audio = new AudioContext();
  if (audio && audio.state === "suspended") audio.resume();
}

async function playSound(play) {
  window.torvikSounds.push(play);
  if (!audio) return;
  if (playing.has(play.buffer)) return;  // a play request while it plays changes nothing
  let buffer = decoded.get(play.buffer);
  if (!buffer) {
    const bytes = await (await fetch(`/api/sound/${play.buffer}.wav`)).arrayBuffer();
    buffer = await audio.decodeAudioData(bytes);
    decoded.set(play.buffer, buffer);
  }
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.loop = play.looping;
  const gain = audio.createGain();
  gain.gain.value = play.gain;
  source.connect(gain).connect(audio.destination);
  playing.set(play.buffer, source);
  source.onended = () => playing.delete(play.buffer);
  source.start();
  started.push({buffer: play.buffer, gain: gain.gain.value, loop: source.loop, seconds: buffer.duration});
}

// ---- the session's state, fetched as it changes ----

function showState(update) {
  state.paused = update.paused;
  state.frame = update.frame;
  state.time_s = update.time_s;
  state.speed = update.speed;
  document.getElementById("clock").textContent = `${update.time_s.toFixed(3)} s · frame ${update.frame}`;
  const pause = document.getElementById("pause");
  pause.textContent = update.paused ? "Resume" : "Pause";
  pause.dataset.paused = update.paused ? "yes" : "no";
  document.getElementById("step").disabled = !update.paused;
  const speed = document.getElementById("speed");
  if (document.activeElement !== speed) speed.value = String(update.speed);
  document.body.dataset.frame = update.frame;
}

async function poll() {
  for (;;) {
    try {
      const query = `frame=${state.nextFrame}&version=${state.version}&timeline=${state.timeline}&samples=${state.samples}&plays=${state.plays}`;
      const update = await (await fetch(`/api/update?${query}`)).json();
      const began = performance.now();
      for (const [name, png] of Object.entries(update.gauges)) {
        if (state.gauges[name]) state.gauges[name].img.src = "data:image/png;base64," + png;
      }
      state.version = update.version;
      state.nextFrame = update.next_frame;
      showWindows(update.open_windows);
      addEntries(update.timeline);
      state.timeline = update.timeline_next;
      if (update.watch.length !== state.watchColumns.length) {
        state.watchColumns = update.watch;
        rebuildPlot();
      }
      for (const row of update.samples) state.rows.push(row);
      state.samples = update.samples_next;
      for (const play of update.plays) playSound(play);
      state.plays = update.plays_next;
      if (plot && update.samples.length) plot.setData(plotData());
      showState(update);
      document.body.dataset.version = state.version;
      state.busyMs += performance.now() - began;
      state.answers += 1;
    } catch (error) {
      setStatus("the host does not answer: " + error);
      await new Promise(r => setTimeout(r, 1000));
    }
  }
}

// ---- controls ----

function wireControls() {
  document.getElementById("pause").addEventListener("click", () =>
    postJson("/api/control", {do: state.paused ? "resume" : "pause"}));
  document.getElementById("step").addEventListener("click", () => postJson("/api/control", {do: "step"}));
  document.getElementById("speed").addEventListener("change", event =>
    postJson("/api/control", {do: "speed", speed: Number(event.target.value)}));
  document.getElementById("run-to").addEventListener("submit", event => {
    event.preventDefault();
    postJson("/api/control", {do: "run_to", time_s: Number(document.getElementById("run-to-time").value)});
  });
  document.getElementById("filters").addEventListener("input", refilter);
  document.getElementById("filters").addEventListener("change", refilter);
  document.getElementById("filters").addEventListener("submit", event => event.preventDefault());
  document.getElementById("watch-form").addEventListener("submit", event => {
    event.preventDefault();
    const text = document.getElementById("watch-text");
    postJson("/api/watch", {text: text.value.trim()}).then(answer => { if (!answer.error) text.value = ""; });
  });
  const value = document.getElementById("override-value");
  const slider = document.getElementById("override-slider");
  const send = v => postJson("/api/set", {target: document.getElementById("override-target").value.trim(), value: v});
  document.getElementById("override-form").addEventListener("submit", event => {
    event.preventDefault();
    send(Number(value.value));
  });
  for (const id of ["override-min", "override-max"]) {
    document.getElementById(id).addEventListener("input", () => {
      slider.min = document.getElementById("override-min").value;
      slider.max = document.getElementById("override-max").value;
    });
  }
  document.getElementById("release").addEventListener("click", () =>
    postJson("/api/release", {target: document.getElementById("override-target").value.trim()}));
  slider.addEventListener("input", () => { value.value = slider.value; send(Number(slider.value)); });
}

async function start() {
  wireControls();
  document.addEventListener("pointerdown", startAudio);
  state.layout = await (await fetch("/api/layout")).json();
  buildPanel(state.layout);
  poll();
}

// What a look from outside (the browser tests) reads of the page.
window.torvikView = {
  plotPoints: () => (plot ? plot.data[0].length : 0),
  lastValue: i => (state.rows.length ? state.rows[state.rows.length - 1][i + 1] : null),
  time: () => state.time_s,
  speed: () => state.speed,
  firstValue: i => (state.rows.length ? state.rows[0][i + 1] : null),
  started: () => started.slice(),
  busy: () => ({ms: state.busyMs, answers: state.answers}),
};

start();
