// The web build's smoke test: serves build-web/site on 127.0.0.1 and opens the Sandbox scene
// in the machine's Chromium as a landscape phone (touch, high-density screen). It checks on
// screenshots that the game is letterboxed in a canvas that fills the screen, that a touch on
// the Sandbox's button changes the label under it and that only the first of two fingers
// presses; that the first touch starts the sound; that the page opens on the game's menu,
// whose play button comes after its loading bar and leads to the level map; that what the game
// changes in its data folder is still there after a reload; that a hidden page takes the
// game's focus away and a shown one brings it back; that the page starts again with the
// network gone (the service worker's copy); that a second tab of the game says the game is open
// elsewhere and touches no save, and plays once the first tab is closed (with Web Locks, and
// without them, as a page served over plain http has none); that an upright phone is asked to
// turn; and that the page shows the project's version.
//   node tools/web/smoke.mjs [--site DIR] [--out DIR]
// Prints what it measured (first-frame time) and one line per check; exits 1 on a failure, or
// when fewer checks ran than it has (a part that cannot run is no pass).

import { createRequire } from "node:module";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { findChromium, startServer } from "./page-server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const options = { site: path.join(root, "build-web/site"), out: path.join(root, "build-web/smoke") };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, "");
  if (!(name in options) || process.argv[i + 1] === undefined) {
    console.error(`smoke: unknown option ${process.argv[i]} (options: --site DIR, --out DIR)`);
    process.exit(2);
  }
  options[name] = path.resolve(process.argv[i + 1]);
}
mkdirSync(options.out, { recursive: true });

const require = createRequire(path.join(options.out, "package.json"));
const { chromium } = require("playwright-core");

// A landscape phone: the page must fill it and letterbox the game to 16:9.
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// The same screen with a mouse and a keyboard, as a desktop browser's window.
const DESKTOP = { viewport: PHONE.viewport, deviceScaleFactor: PHONE.deviceScaleFactor };
const REFERENCE = { width: 1920, height: 1080 };
// The Sandbox's button and the label it changes, in reference pixels from the top left.
const BUTTON = { x: 260, y: 170 };
const LABEL = { x: 50, y: 260, width: 420, height: 60 };
// The menu's play button, and the gold ribbon of the check-in calendar that the level map
// offers a new player.
const PLAY = { x: 960, y: 840 };
const MAP_TITLE = { x: 700, y: 200, width: 120, height: 40 };
// In a battle, the badge of the pause button's key ("P"), shown once a key was pressed.
const PAUSE_KEY = { x: 28, y: 18, width: 44, height: 44 };
const TIMEOUT_MS = 30000;
// Every check below, the Sandbox's six among them: a run that makes fewer has left some out,
// and one that makes more has a check this count does not know of yet.
const CHECKS = 26;

let failures = 0;
let passes = 0;
function check(ok, what, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${detail ? " (" + detail + ")" : ""}`);
  if (ok) passes++; else failures++;
  return ok;
}

// Where a point of the game's 1920 x 1080 reference lands in the page, through the
// letterbox the game draws in a canvas that fills the screen.
function toPage(x, y) {
  const { width, height } = PHONE.viewport;
  const scale = Math.min(width / REFERENCE.width, height / REFERENCE.height);
  const left = (width - REFERENCE.width * scale) / 2;
  const top = (height - REFERENCE.height * scale) / 2;
  return { x: left + x * scale, y: top + y * scale, scale };
}

// The pixels of a rectangle of a screenshot (in page units), read back in a blank page.
async function pixels(browser, png, rect) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ({ data, rect, density }) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const r = rect.map((v) => Math.round(v * density));
      return Array.from(context.getImageData(r[0], r[1], r[2], r[3]).data);
    }, { data: png.toString("base64"), rect, density: PHONE.deviceScaleFactor });
  } finally {
    await page.close();
  }
}

// How far apart two pixel runs are: the mean difference per channel, 0..255.
function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

function brightness(values) {
  let sum = 0;
  for (let i = 0; i < values.length; i += 4) sum += values[i] + values[i + 1] + values[i + 2];
  return sum / (values.length / 4) / 3;
}

function referenceRect(area) {
  const topLeft = toPage(area.x, area.y);
  return [topLeft.x, topLeft.y, area.width * topLeft.scale, area.height * topLeft.scale];
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined,
                             null, { timeout: TIMEOUT_MS });
  return page.evaluate(() => Module.firstFrameMs);
}

// A page the player hides (another tab, the phone's home screen) is a game that lost the
// player: the engine must hear it, as the battle pauses on it, and hear them come back.
async function hideAndShowThePage(page, consoleLines) {
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState",
                          { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const told = (text) => consoleLines.some((line) => line.includes(text));
  await setHidden(true);
  await page.waitForTimeout(400);
  const lost = told("the game lost the player's focus");
  await setHidden(false);
  await page.waitForTimeout(400);
  const back = told("the game has the player's focus again");
  check(lost && back, "a hidden page takes the game's focus and a shown one gives it back",
        `lost: ${lost}, back: ${back}`);
}

async function tapTheSandboxButton(browser, page) {
  await page.waitForTimeout(500);
  const before = await page.screenshot({ path: path.join(options.out, "before.png") });

  // The game letterboxes to 16:9: black bars at the sides of this wider screen.
  const game = toPage(0, 0);
  const bar = await pixels(browser, before, [0, 0, Math.floor(game.x), PHONE.viewport.height]);
  const inside = await pixels(browser, before, referenceRect({ x: 0, y: 0, width: 1920, height: 1080 }));
  check(brightness(bar) < 2 && brightness(inside) > 20, "the game is letterboxed to 16:9",
        `bars ${brightness(bar).toFixed(1)}, picture ${brightness(inside).toFixed(1)} of 255`);

  // The label stands still on its own, so a change after the tap is the tap's.
  await page.waitForTimeout(400);
  const still = await page.screenshot();
  const labelBefore = await pixels(browser, before, referenceRect(LABEL));
  const drift = difference(labelBefore, await pixels(browser, still, referenceRect(LABEL)));
  check(drift < 1, "the label stays as it is without a tap", `moved by ${drift.toFixed(2)} of 255`);

  // A phone's browser holds sound back until the first gesture. Headless Chromium lets it
  // play at once, so the test holds it back itself: the first touch must start it.
  const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext
                                          ? Module.SDL2.audioContext.state : "none");
  await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                            Module.SDL2.audioContext.suspend());
  const soundBefore = await audio();

  const tap = toPage(BUTTON.x, BUTTON.y);
  await page.touchscreen.tap(tap.x, tap.y);
  await page.waitForTimeout(400);
  const after = await page.screenshot({ path: path.join(options.out, "after.png") });
  const changed = difference(labelBefore, await pixels(browser, after, referenceRect(LABEL)));
  check(changed > 4, "a tap on the button changes its label",
        `label pixels moved by ${changed.toFixed(1)} of 255`);
  const soundAfter = await audio();
  check(soundBefore === "suspended" && soundAfter === "running", "sound starts on the first touch",
        `before the tap: ${soundBefore}, after: ${soundAfter}`);
  console.log(`screenshots: ${path.join(options.out, "before.png")}, ${path.join(options.out, "after.png")}`);

  // The first finger is the one that plays; a second finger on the button does nothing,
  // and a second finger elsewhere does not spoil the first one's press.
  const cdp = await page.context().newCDPSession(page);
  const at = (point, id) => ({ x: point.x, y: point.y, id });
  const touches = async (steps) => {
    for (const [type, points] of steps) {
      await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await page.waitForTimeout(50);
    }
    await page.waitForTimeout(300);
  };
  const elsewhere = toPage(960, 620);
  const button = toPage(BUTTON.x, BUTTON.y);
  const label = async () => pixels(browser, await page.screenshot(), referenceRect(LABEL));
  const once = await label();
  await touches([["touchStart", [at(elsewhere, 1)]], ["touchStart", [at(elsewhere, 1), at(button, 2)]],
                 ["touchEnd", [at(elsewhere, 1)]], ["touchEnd", []]]);
  const secondOnButton = difference(once, await label());
  check(secondOnButton < 0.1, "a second finger on the button does not press it",
        `label moved by ${secondOnButton.toFixed(2)} of 255`);
  await touches([["touchStart", [at(button, 3)]], ["touchStart", [at(button, 3), at(elsewhere, 4)]],
                 ["touchEnd", [at(button, 3)]], ["touchEnd", []]]);
  const firstOnButton = difference(once, await label());
  // Only the count's digit changes ("1" to "2"), so less moves than at the first tap.
  check(firstOnButton > 0.5, "the first finger presses the button with a second finger down",
        `label moved by ${firstOnButton.toFixed(1)} of 255`);
  await page.screenshot({ path: path.join(options.out, "two-fingers.png") });
}

function goldShare(values) {
  let gold = 0;
  for (let i = 0; i < values.length; i += 4) {
    if (values[i] > 200 && values[i + 1] > 150 && values[i + 2] < 110) gold++;
  }
  return gold / (values.length / 4);
}

// The page opens on the menu: the play button shows once the loading bar is full, and a touch
// on it goes to the level map (for a new player, under the check-in's gold ribbon).
async function checkMenu(browser, page, url) {
  await page.goto(url);
  await firstFrame(page);
  const playArea = { x: PLAY.x - 100, y: PLAY.y - 30, width: 200, height: 60 };
  const loading = goldShare(await pixels(browser, await page.screenshot(), referenceRect(playArea)));
  await page.waitForTimeout(6000);
  const menu = await page.screenshot({ path: path.join(options.out, "menu.png") });
  const ready = goldShare(await pixels(browser, menu, referenceRect(playArea)));
  check(loading < 0.2 && ready > 0.5, "the menu shows its play button after the loading bar",
        `gold under the button while loading ${loading.toFixed(2)}, then ${ready.toFixed(2)}`);
  const before = goldShare(await pixels(browser, menu, referenceRect(MAP_TITLE)));
  const tap = toPage(PLAY.x, PLAY.y);
  await page.touchscreen.tap(tap.x, tap.y);
  await page.waitForTimeout(2500);
  const map = await page.screenshot({ path: path.join(options.out, "level-map.png") });
  const after = goldShare(await pixels(browser, map, referenceRect(MAP_TITLE)));
  check(before < 0.2 && after > 0.5, "a touch on play opens the level map",
        `gold of the check-in's ribbon before ${before.toFixed(2)}, after ${after.toFixed(2)}`);
}

// The loading cover shows the version that the root CMakeLists.txt gives the project, the
// one the game itself shows in its menu's corner.
async function checkVersion(url) {
  const project = readFileSync(path.join(root, "CMakeLists.txt"), "utf8");
  const wanted = /project\(\s*LastLine\s+VERSION\s+([0-9.]+)/.exec(project);
  const html = await (await fetch(url)).text();
  const shown = /<small id="version"[^>]*>([^<]*)</.exec(html);
  check(wanted !== null && shown !== null && shown[1] === `v${wanted[1]}`,
        "the page shows the game's version",
        `the project's ${wanted ? wanted[1] : "(none)"}, the page's ${shown ? shown[1] : "(none)"}`);
}

// Counts the passes that reached the browser's storage, from the page's first script on.
function countStores(context) {
  return context.addInitScript(() => {
    window.lastlineStores = 0;
    window.addEventListener("lastline-data-stored", (event) => {
      if (event.detail) window.lastlineStores++;
    });
  });
}

// The data folder lives in the browser's storage, and the game itself must store what it
// changes: a settings file it cannot read is moved aside by the game at start, and that
// move has to be there after a reload, with no help from the test.
async function checkStorage(page, url) {
  await page.goto(url);
  await firstFrame(page);
  // The game stores its own files at start; the planted file comes after them, so that the
  // game has no write of its own still to come over it.
  await page.waitForFunction(() => window.lastlineStores >= 1, null, { timeout: TIMEOUT_MS });
  await page.waitForTimeout(500);
  // Stored straight away and waited for, so that the reload cannot come before the planted
  // file is in the storage (a store the game began earlier would not carry it).
  await page.evaluate(() => new Promise((resolve, reject) => {
    FS.writeFile("/data/settings", "this is no settings file\n");
    FS.syncfs(false, (error) => (error ? reject(new Error(String(error))) : resolve()));
  }));
  await page.reload();
  await firstFrame(page);
  const settingsFiles = () => page.evaluate(() =>
    FS.readdir("/data").filter((n) => n.startsWith("settings")).sort());
  const movedNow = await settingsFiles();
  const gameStored = await page.waitForFunction(() => window.lastlineStores >= 1, null,
                                                { timeout: 5000 }).then(() => true, () => false);
  await page.reload();
  await firstFrame(page);
  const movedThen = await settingsFiles();
  // The game may write a fresh settings file of its own beside the one it moved aside.
  const asideNow = movedNow.filter((n) => n.startsWith("settings.bad-"));
  check(gameStored && asideNow.length === 1 &&
        JSON.stringify(movedThen) === JSON.stringify(movedNow),
        "what the game moves in its data folder is still there after a reload",
        `after the game's start: ${movedNow.join(", ") || "nothing"}; ` +
        `stored by the game: ${gameStored}; after a reload: ${movedThen.join(", ") || "nothing"}`);
}

// Two tabs share one storage: the second says that the game is open elsewhere, starts no game
// and stores nothing, and takes the game once the first tab is closed. `how` names the way the
// tabs tell each other.
async function checkSecondTab(context, first, url, consoleLines, how) {
  const second = await context.newPage();
  second.on("console", (message) => consoleLines.push(`second tab: ${message.text()}`));
  await second.goto(url);
  await second.waitForTimeout(3000);
  const waiting = () => second.evaluate(() => {
    const cover = document.getElementById("elsewhere");
    return {
      says: cover && !cover.hidden ? cover.textContent.replace(/\s+/g, " ").trim() : "",
      started: Module.firstFrameMs !== undefined,
      stores: window.lastlineStores,
      files: FS.readdir("/data").filter((name) => name !== "." && name !== ".."),
      locks: Boolean(navigator.locks),
    };
  });
  const before = await waiting();
  await second.screenshot({ path: path.join(options.out, "second-tab.png") });
  check((before.says.includes("游戏已在另一个标签页中打开") ||
         before.says.includes("The game is open in another tab")) && !before.started &&
        before.stores === 0 && before.files.length === 0 &&
        before.locks === (how === "a Web Lock"),
        `a second tab says the game is open elsewhere and touches no save (${how})`,
        `says "${before.says}", started: ${before.started}, stores: ${before.stores}, ` +
        `Web Locks: ${before.locks}, ` +
        `data folder: ${before.files.join(", ") || "empty"}`);
  await first.close();
  const frame = await firstFrame(second).then(() => true, () => false);
  const after = await waiting();
  check(frame && after.says === "" && after.files.includes("PlayerData.xml"),
        `the second tab plays once the first one is closed (${how})`,
        `first frame: ${frame}, cover: "${after.says}", data folder: ${after.files.join(", ")}`);
}

// A key pressed in a battle writes the keys on its buttons in a desktop browser, never on a
// phone. Answers how much the pause button's key badge changed.
async function keyBadgeChange(browser, url, device, picture) {
  const context = await browser.newContext(device);
  try {
    const page = await context.newPage();
    await page.goto(url + "?scene=Gameplay");
    await firstFrame(page);
    await page.waitForTimeout(3000);
    const before = await pixels(browser, await page.screenshot(), referenceRect(PAUSE_KEY));
    await page.keyboard.press("Digit5");
    await page.waitForTimeout(1000);
    const shot = await page.screenshot({ path: path.join(options.out, picture) });
    return difference(before, await pixels(browser, shot, referenceRect(PAUSE_KEY)));
  } finally {
    await context.close();
  }
}

async function checkKeyLabels(browser, url) {
  const phone = await keyBadgeChange(browser, url, PHONE, "battle-keys-phone.png");
  check(phone < 2, "a phone shows no keys on the battle's buttons, even after a key",
        `the pause button's corner changed by ${phone.toFixed(1)}`);
  const desktop = await keyBadgeChange(browser, url, DESKTOP, "battle-keys-desktop.png");
  check(desktop > 10, "a desktop browser shows the keys once one was pressed",
        `the pause button's corner changed by ${desktop.toFixed(1)}`);
}

// The browser's "reduce motion" calms the game at its first start, and is stored in its
// settings beside the sound switches; a browser without it stores nothing of the kind.
async function storedSettings(browser, url, device) {
  const context = await browser.newContext(device);
  try {
    await countStores(context);
    const page = await context.newPage();
    await page.goto(url);
    await firstFrame(page);
    await page.waitForFunction(() => window.lastlineStores >= 1, null, { timeout: TIMEOUT_MS });
    return await page.evaluate(() => FS.readFile("/data/settings", { encoding: "utf8" }));
  } finally {
    await context.close();
  }
}

async function checkReducedMotion(browser, url) {
  const calm = await storedSettings(browser, url, { ...PHONE, reducedMotion: "reduce" });
  check(calm.includes("s ReduceMotion on"), "a browser asking for less motion starts calmed",
        calm.trim().split("\n").join(" | "));
  const usual = await storedSettings(browser, url, { ...PHONE, reducedMotion: "no-preference" });
  check(!usual.includes("ReduceMotion"), "a browser not asking for it leaves the switch unset",
        usual.trim().split("\n").join(" | "));
}

async function main() {
  const { server, url } = await startServer(options.site);
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
           "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync"],
  });
  const consoleLines = [];
  try {
    const context = await browser.newContext(PHONE);
    await countStores(context);
    const page = await context.newPage();
    page.on("console", (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
    page.on("pageerror", (error) => consoleLines.push(`pageerror: ${error.message}`));

    // The Sandbox scene shows every kind of thing the engine draws; a build without it
    // says so on the console and never draws.
    const noSandbox = new Promise((resolve) => page.on("console", (message) => {
      if (message.text().includes("no scene is called 'Sandbox'")) resolve(undefined);
    }));
    await page.goto(url + "?scene=Sandbox");
    const firstMs = await Promise.race([firstFrame(page), noSandbox]);
    if (firstMs === undefined) {
      console.log("FAILED: the page opens no Sandbox scene (this build has none), so nothing to tap");
    } else {
      console.log(`first frame: ${firstMs.toFixed(0)} ms after the page was opened`);
      await tapTheSandboxButton(browser, page);
    }

    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
    });
    check(canvas.cssWidth === PHONE.viewport.width && canvas.cssHeight === PHONE.viewport.height,
          "the canvas fills the screen", `${canvas.cssWidth} x ${canvas.cssHeight} css px`);
    check(canvas.width === PHONE.viewport.width * PHONE.deviceScaleFactor,
          "the canvas draws at the screen's density", `${canvas.width} x ${canvas.height} px`);
    const hint = await page.evaluate(() => getComputedStyle(document.getElementById("rotate")).display);
    check(hint === "none", "a landscape phone sees no rotate hint");

    await hideAndShowThePage(page, consoleLines);

    const errors = consoleLines.filter((line) => line.startsWith("pageerror") || line.startsWith("error"));
    check(errors.length === 0, "the page ran without errors", errors.slice(0, 3).join(" | "));

    await checkVersion(url);
    await checkMenu(browser, page, url);
    await checkStorage(page, url);
    await checkKeyLabels(browser, url);
    await checkReducedMotion(browser, url);

    // Offline: once the service worker holds this build, the page starts with no network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    const offlineMs = await firstFrame(page).catch(() => undefined);
    check(offlineMs !== undefined, "the page starts again with the network gone",
          offlineMs !== undefined ? `first frame after ${offlineMs.toFixed(0)} ms` : "no frame");
    await context.setOffline(false);

    await checkSecondTab(context, page, url, consoleLines, "a Web Lock");
    // A page that is no secure context has no Web Locks: the tabs ask each other instead.
    const insecure = await browser.newContext(PHONE);
    await countStores(insecure);
    await insecure.addInitScript(() =>
      Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
    const firstInsecure = await insecure.newPage();
    await firstInsecure.goto(url);
    await firstFrame(firstInsecure);
    await checkSecondTab(insecure, firstInsecure, url, consoleLines, "no Web Locks");
    await insecure.close();

    // A phone held upright is asked to turn, in its browser's language.
    for (const [locale, words, picture] of [["zh-CN", "请横屏", "portrait.png"],
                                            ["en-US", "Please turn your phone sideways",
                                             "portrait-en.png"]]) {
      const portrait = await browser.newContext({ ...PHONE, locale,
                                                  viewport: { width: 390, height: 844 } });
      const upright = await portrait.newPage();
      await upright.goto(url);
      await firstFrame(upright);
      const shown = await upright.evaluate(() => {
        const hint = document.getElementById("rotate");
        return getComputedStyle(hint).display !== "none" ? hint.textContent.trim() : "";
      });
      check(shown === words, `an upright phone (${locale}) sees the rotate hint`, shown || "hidden");
      await upright.screenshot({ path: path.join(options.out, picture) });
      await portrait.close();
    }
  } finally {
    // What the page printed, for a failure's post-mortem.
    writeFileSync(path.join(options.out, "console.log"), consoleLines.join("\n") + "\n");
    await browser.close();
    server.kill();
  }
  const missing = CHECKS - passes - failures;
  const counted = missing > 0 ? `, ${missing} of the ${CHECKS} checks did not run`
                : missing < 0 ? `, ${-missing} more than the ${CHECKS} checks it counts on` : "";
  console.log(`smoke: ${passes} passed, ${failures} failed${counted}`);
  process.exit(failures || missing !== 0 ? 1 : 0);
}

main().catch((error) => {
  console.error(`smoke: ${error.message}`);
  process.exit(1);
});
