// What the web smoke test and the web start benchmark share: the machine's Chromium, and the
// page served on this machine by tools/web/serve.py.

import { spawn, execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

export function findChromium() {
  if (process.env.LASTLINE_CHROMIUM) return process.env.LASTLINE_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (install the chromium package or set LASTLINE_CHROMIUM)");
}

// Serves `site` on a free port; resolves to the server and the page's address.
export function startServer(site) {
  const server = spawn("python3", [path.join(here, "serve.py"), "--port", "0", site],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.stdout.once("data", (line) => resolve({ server, url: line.toString().trim() }));
    server.once("exit", (code) => reject(new Error(`the page server stopped (exit ${code})`)));
  });
}
