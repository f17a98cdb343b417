// How soon the web page shows the game, in the machine's Chromium as a landscape phone, with
// nothing cached: unthrottled, on a 20 Mbit/s line with 40 ms round trips, and on that line
// with a processor four times slower (Chromium's own throttling, through the DevTools
// protocol). For each it prints, as the median of its runs in milliseconds from the page's
// opening: the first frame, when every asset is in (the later packs too), and when the menu's
// play button shows (the game can be played: its loading bar keeps its set time).
//   node bench/web-start.mjs [--site DIR] [--runs N]   (bench/web-start.sh installs its one
//   package and runs it)

import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { findChromium, startServer } from "../tools/web/page-server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..");
const options = { site: path.join(root, "build-web/site"), runs: "5",
                  modules: path.join(root, "build-web/smoke") };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, "");
  if (!(name in options) || process.argv[i + 1] === undefined) {
    console.error(`web-start: unknown option ${process.argv[i]} (options: --site DIR, --runs N)`);
    process.exit(2);
  }
  options[name] = process.argv[i + 1];
}
const require = createRequire(path.join(options.modules, "package.json"));
const { chromium } = require("playwright-core");

const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true,
                hasTouch: true, serviceWorkers: "block" };
const LINE = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 };
const CONDITIONS = [
  { name: "unthrottled", network: null, cpu: 1 },
  { name: "20 Mbit/s, 40 ms", network: LINE, cpu: 1 },
  { name: "20 Mbit/s, 40 ms, 4x slower processor", network: LINE, cpu: 4 },
];
// The menu's play button, in the page: the game letterboxes its 1920 x 1080 to the phone.
const SCALE = Math.min(844 / 1920, 390 / 1080);
const PLAY = { x: (844 - 1920 * SCALE) / 2 + 860 * SCALE, y: 810 * SCALE,
               width: 200 * SCALE, height: 60 * SCALE };
const TIMEOUT_MS = 60000;

// The share of gold pixels in a screenshot of the play button's place.
async function playShows(page) {
  const shot = await page.screenshot({ clip: PLAY });
  return page.evaluate(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const values = context.getImageData(0, 0, image.width, image.height).data;
    let gold = 0;
    for (let i = 0; i < values.length; i += 4) {
      if (values[i] > 200 && values[i + 1] > 150 && values[i + 2] < 110) gold++;
    }
    return gold / (values.length / 4) > 0.5;
  }, shot.toString("base64"));
}

async function once(browser, url, condition) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  if (condition.network) await cdp.send("Network.emulateNetworkConditions", condition.network);
  if (condition.cpu > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: condition.cpu });
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null,
                               { timeout: TIMEOUT_MS, polling: 20 });
    const first = await page.evaluate(() => Module.firstFrameMs);
    // A page that loads everything before the game starts has it all at its first frame.
    const laterPacks = await page.evaluate(() => document.querySelector('script[src="assets.js"]') !== null &&
                                                 typeof loadLater === "function");
    let all = first;
    if (laterPacks) {
      await page.waitForFunction(() => Module.allAssetsMs !== undefined, null,
                                 { timeout: TIMEOUT_MS, polling: 20 });
      all = await page.evaluate(() => Module.allAssetsMs);
    }
    let play;
    for (const give = Date.now() + TIMEOUT_MS; Date.now() < give;) {
      const now = await page.evaluate(() => performance.now());
      if (await playShows(page)) {
        play = now;
        break;
      }
      await page.waitForTimeout(100);
    }
    return { first, all, play };
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = values.filter((v) => v !== undefined).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
}

async function main() {
  const { server, url } = await startServer(options.site);
  const browser = await chromium.launch({
    executablePath: findChromium(), headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
           "--no-first-run", "--disable-background-networking", "--disable-component-update"],
  });
  try {
    console.log(`site: ${options.site}, ${options.runs} runs a condition, medians in ms`);
    for (const condition of CONDITIONS) {
      const runs = [];
      for (let i = 0; i < Number(options.runs); i++) runs.push(await once(browser, url, condition));
      const f = (key) => median(runs.map((r) => r[key])).toFixed(0);
      console.log(`${condition.name}: first frame ${f("first")}, every asset in ${f("all")}, ` +
                  `play button shows ${f("play")}`);
    }
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((error) => {
  console.error(`web-start: ${error.message}`);
  process.exit(1);
});
