// The update as the client runs it, through the command bridge of the real
// window: a page checks, downloads and installs with a progress channel, and
// asks for a restart; the restarted program must answer as the new version.
// Started by scripts/suites/45-shell-updater.sh, which makes the keys, the
// CA, the packages and the manifests and serves them over HTTPS on
// 127.0.0.1; this script runs inside its Xvfb. The shell is started here
// with its inspector server on a free loopback port, and WebKitWebDriver
// connects to it there, so that a new driver can connect again after the
// program has replaced itself. Every process started here is stopped by its
// id, also on failure.
//
//   node update-window-suite.mjs <junit-output>
//   environment: KESTRANE_SHELL (the 1.4.0 test build), UPDATE_WORK (a folder
//   to copy programs into), UPDATE_BASE (https://127.0.0.1:<port>),
//   UPDATE_PUBKEY, UPDATE_CA_FILE, UPDATE_PACKAGE (the good 1.5.0 package)
import { spawn } from "node:child_process";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, readlinkSync, statSync } from "node:fs";
import { join } from "node:path";
import assert from "node:assert/strict";

import {
  Driver,
  freePort,
  invoke,
  runCase,
  stopAll,
  stopAllOnExit,
  track,
  waitFor as waitUntil,
  writeJunit,
} from "../window/webdriver.mjs";

const [junitPath] = process.argv.slice(2);
const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};
const shell = env("KESTRANE_SHELL");
const work = env("UPDATE_WORK");
const base = env("UPDATE_BASE");
const pubkey = env("UPDATE_PUBKEY");
const caFile = env("UPDATE_CA_FILE");
const goodPackage = env("UPDATE_PACKAGE");

const results = [];
stopAllOnExit();

// Downloads and restarts take longer than the other suites' steps.
const waitFor = (what, check, timeoutMs = 20000) => waitUntil(what, check, timeoutMs);

// A copy of the 1.4.0 program in a folder of its own, started with its
// inspector server on `inspector` and the updater pointed at `manifest`.
function startProgram(folder, manifest, inspector) {
  mkdirSync(folder, { recursive: true });
  const program = join(folder, "kestrane");
  copyFileSync(shell, program);
  const child = track(
    spawn(
      program,
      [
        "--automation",
        `--updater-endpoint=${base}/${manifest}`,
        `--updater-pubkey=${pubkey}`,
        `--updater-ca-file=${caFile}`,
      ],
      { env: { ...process.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` }, stdio: ["ignore", "ignore", "inherit"] },
    ),
  );
  return { child, program };
}

// WebKitWebDriver attached to the program listening on `inspector`; an
// install may run for up to three minutes.
const attach = (inspector) => Driver.attach(inspector, { scriptTimeoutMs: 180000 });

// What the client's install does: listen on a channel of its own, download
// and install with that channel, then stop listening. Answers the events, how
// many had arrived when the install resolved, and the outcome.
const installThroughChannel =
  "const [handle, channel, done] = arguments; const bridge = window.__KESTRANE_INTERNALS__; const events = [];" +
  "(async () => {" +
  "  const stop = await bridge.listen('updater://channel/' + channel, (e) => events.push(e.payload));" +
  "  let outcome;" +
  "  try { await bridge.invoke('updater.download_and_install', {handle, onEvent: channel});" +
  "    outcome = {installed: true, seenAtAnswer: events.length}; }" +
  "  catch (error) { outcome = {error}; }" +
  "  await new Promise((r) => setTimeout(r, 300)); await stop();" +
  "  return {...outcome, events}; })().then(done, (e) => done({error: 'script: ' + String(e)}));";

const test = (name, body) => runCase(results, name, body);

const goodBytes = readFileSync(goodPackage);
const originalBytes = readFileSync(shell);

await test("a page checks, installs with progress on its channel, restarts, and the new version answers", async () => {
  const inspector = await freePort();
  const { child, program } = startProgram(join(work, "window-good"), "latest.json", inspector);
  const d = await attach(inspector);

  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });
  const offer = await invoke(d, "updater.check");
  assert.ok(Number.isSafeInteger(offer.value?.handle) && offer.value.handle > 0, JSON.stringify(offer));
  assert.deepEqual({ ...offer.value, handle: 0 }, {
    handle: 0,
    version: "1.5.0",
    currentVersion: "1.4.0",
    notes: "Faster start.",
  });

  const run = await d.executeAsync(installThroughChannel, [offer.value.handle, 7]);
  assert.equal(run.installed, true, JSON.stringify({ ...run, events: run.events?.slice(0, 3) }));
  const { events } = run;
  assert.equal(run.seenAtAnswer, events.length, "every event arrives before the install resolves");
  assert.deepEqual(events[0], { event: "Started", data: { contentLength: goodBytes.length } });
  assert.deepEqual(events.at(-1), { event: "Finished" });
  const progress = events.slice(1, -1);
  assert.ok(progress.length > 1, `only ${progress.length} progress events`);
  assert.ok(progress.every((e) => e.event === "Progress" && e.data.chunkLength > 0), "only Progress in between");
  assert.equal(progress.reduce((sum, e) => sum + e.data.chunkLength, 0), goodBytes.length);
  assert.ok(readFileSync(program).equals(goodBytes), "the new program is installed");
  assert.equal(statSync(program).mode, statSync(shell).mode);
  assert.deepEqual(readdirSync(join(work, "window-good")), ["kestrane"]);

  // The restart ends the loop and starts the installed file in this process's place.
  await d.executeAsync(
    "const done = arguments[0]; window.__KESTRANE_INTERNALS__.invoke('process.restart').catch(() => {}); setTimeout(done, 100);",
  ).catch(() => {});
  await d.stop();
  await waitFor("the installed program in this process", () => readlinkSync(`/proc/${child.pid}/exe`) === program);

  const again = await attach(inspector);
  assert.deepEqual(await invoke(again, "app.version"), { value: "1.5.0" });
  assert.deepEqual(await invoke(again, "updater.check"), { value: null });
  assert.equal(child.exitCode, null, "the program runs on after its restart");
});

await test("a refused package through the window: the clear error, the program unchanged", async () => {
  const inspector = await freePort();
  const folder = join(work, "window-refused");
  const { program } = startProgram(folder, "tampered.json", inspector);
  const d = await attach(inspector);

  const offer = await invoke(d, "updater.check");
  assert.equal(offer.value?.version, "1.5.0", JSON.stringify(offer));
  const run = await d.executeAsync(installThroughChannel, [offer.value.handle, 8]);
  assert.match(String(run.error), /^the update was refused: .*does not match its signature/, JSON.stringify({ ...run, events: run.events?.length }));
  assert.ok(!run.events.some((e) => e.event === "Finished"), "no Finished for a refused package");
  assert.ok(readFileSync(program).equals(originalBytes), "the installed program is unchanged");
  assert.deepEqual(readdirSync(folder), ["kestrane"]);
  assert.deepEqual(await invoke(d, "app.version"), { value: "1.4.0" });

  // Dismissing the offer releases its handle; it names nothing afterwards.
  assert.deepEqual(await invoke(d, "resources.close", { rid: offer.value.handle }), { value: null });
  assert.deepEqual(await invoke(d, "updater.install", { handle: offer.value.handle }), {
    error: `The resource ${offer.value.handle} does not exist.`,
  });
});

await test("a missing manifest: the check rejects with the clear error and nothing changes", async () => {
  const inspector = await freePort();
  const folder = join(work, "window-missing");
  const { program } = startProgram(folder, "missing/latest.json", inspector);
  const d = await attach(inspector);

  const checked = await invoke(d, "updater.check");
  assert.match(String(checked.error), /answered HTTP 404/, JSON.stringify(checked));
  assert.ok(readFileSync(program).equals(originalBytes), "the installed program is unchanged");
  assert.deepEqual(readdirSync(folder), ["kestrane"]);
});

await test("a handle from the page must be one the updater gave out", async () => {
  const inspector = await freePort();
  startProgram(join(work, "window-handles"), "latest.json", inspector);
  const d = await attach(inspector);

  assert.deepEqual(await invoke(d, "updater.download", { handle: 4096 }), { error: "The resource 4096 does not exist." });
  assert.match((await invoke(d, "updater.install", { handle: "1" })).error, /^invalid args `handle`/);
  assert.match((await invoke(d, "updater.download", { onEvent: -1 })).error, /^invalid args `onEvent`/);
  const offer = await invoke(d, "updater.check");
  assert.match((await invoke(d, "updater.install", { handle: offer.value.handle })).error, /has not been downloaded$/);
});

// Clicks an element through WebDriver, as a user's pointer would.
async function clickElement(d, xpath) {
  const element = await waitFor(xpath, async () => {
    const found = await d.request("POST", `${d.session}/element`, { using: "xpath", value: xpath }).catch(() => null);
    return found && Object.values(found)[0];
  });
  await d.request("POST", `${d.session}/element/${element}/click`, {});
}

// Presses "Update and restart" and answers what the update overlay showed when it appeared.
const confirmAndWatchOverlay =
  "const done = arguments[0];" +
  "const seen = () => { const layer = document.querySelector('.client-update-block[role=alertdialog]');" +
  "  return layer && {heading: layer.querySelector('h2').textContent, busy: layer.getAttribute('aria-busy')}; };" +
  "new MutationObserver((_, observer) => { const layer = seen(); if (layer) { observer.disconnect(); done(layer); } })" +
  "  .observe(document.body, {childList: true, subtree: true});" +
  "[...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent.trim() === 'Update and restart').click();";

await test("the client's Check for Updates offers the new version, installs behind its overlay and comes back as it", async () => {
  const inspector = await freePort();
  const { child, program } = startProgram(join(work, "window-client"), "latest.json", inspector);
  const d = await attach(inspector);
  await waitFor("the client's title bar", () => d.execute("return !!document.querySelector('#app-titlebar .qv-titlebar');"));

  await clickElement(d, "//*[@role='menubar']//button[@role='menuitem' and normalize-space()='Help']");
  await clickElement(d, "//*[@role='menu']//button[@role='menuitem'][span[1][normalize-space()='Check for Updates…']]");
  const question = await waitFor("the update question", () =>
    d.execute("const dialog = document.querySelector('[role=dialog]'); return dialog && dialog.textContent;"),
  );
  assert.match(question, /Kestrane 1\.5\.0 is available/);
  assert.match(question, /You have version 1\.4\.0\./);
  assert.match(question, /Faster start\./);

  const overlay = await d.executeAsync(confirmAndWatchOverlay);
  assert.deepEqual(overlay, { heading: "Updating Kestrane…", busy: "true" });

  await d.stop();
  await waitFor("the new program installed", () => readFileSync(program).equals(goodBytes), 60000);
  // The client asks for the restart itself once the install has resolved.
  const again = await waitFor("the restarted program", async () => {
    const attached = await attach(inspector);
    if ((await invoke(attached, "app.version")).value === "1.5.0") return attached;
    await attached.stop();
    return null;
  }, 60000);
  assert.equal(readlinkSync(`/proc/${child.pid}/exe`), program);
  assert.equal(child.exitCode, null, "the program runs on after its restart");
});

stopAll();
process.exit(writeJunit(junitPath, "shell-updater-window", results) === 0 ? 0 : 1);
