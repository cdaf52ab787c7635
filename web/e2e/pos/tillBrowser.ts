import {
  chmodSync,
  closeSync,
  mkdirSync,
  openSync,
  readFileSync,
  rmSync,
  statfsSync,
  writeFileSync,
  writeSync,
} from "node:fs";
import { join } from "node:path";
import { chromium, type BrowserContext, type Page } from "@playwright/test";
import { chromiumArgs, fullChromiumPath as chromiumPath } from "../support/environment";
import { processStat, processTable, processTree } from "../support/processes";

/**
 * A Chromium of the test's own on a profile that outlives it, so that a test can kill the
 * browser (SIGKILL, as a power cut or a crash would) and start it again on what reached the disk.
 */
export type TillBrowser = {
  context: BrowserContext;
  page: Page;
  /**
   * SIGKILL to the browser and all its processes at once; resolves once they have all ended and
   * the test's connection to it is gone, so that the next start finds none of them still holding
   * the profile.
   */
  kill: () => Promise<void>;
};

/** The disk under a browser started with `diskMegabytes`. */
export type SmallDisk = {
  /** Writes files until `leaveMegabytes` are free (0: until the disk refuses a write). */
  fill: (leaveMegabytes: number) => void;
  /** Removes what `fill` wrote. */
  empty: () => void;
};

/**
 * Starts Chromium on `work`/profile. With `diskMegabytes` the profile is a tmpfs of that size,
 * mounted in a mount namespace of the browser's own (a user namespace maps the caller to root
 * there, so this needs no privileges and leaves nothing mounted once the browser ends).
 */
export async function startTillBrowser(
  work: string,
  diskMegabytes: number | null = null,
): Promise<TillBrowser & { disk: SmallDisk | null }> {
  const profile = join(work, "profile");
  const pidFile = join(work, "browser.pid");
  const launcher = join(work, "chromium");
  mkdirSync(profile, { recursive: true });
  rmSync(pidFile, { force: true });
  const start =
    diskMegabytes === null
      ? `echo $$ >'${pidFile}' && exec '${chromiumPath}' "$@"`
      : `exec unshare --map-root-user --mount /bin/sh -c ` +
        `'mount -t tmpfs -o size=${diskMegabytes}m tmpfs "$1" && echo $$ >"$2" && shift 2 && exec "$@"' ` +
        `sh '${profile}' '${pidFile}' '${chromiumPath}' "$@"`;
  writeFileSync(launcher, `#!/bin/sh\n${start}\n`);
  chmodSync(launcher, 0o755);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: launcher,
    args: chromiumArgs,
    headless: true,
    reducedMotion: "reduce",
  });
  const pid = Number(readFileSync(pidFile, "utf8").trim());
  const page = context.pages()[0] ?? (await context.newPage());
  const closed = new Promise<void>((resolve) => context.once("close", () => resolve()));
  return {
    context,
    page,
    async kill() {
      const processes = processTree(processTable(), [pid]);
      for (const each of processes) {
        try {
          process.kill(each, "SIGKILL");
        } catch {
          // Ended already.
        }
      }
      await closed;
      await allEnded(processes);
    },
    disk: diskMegabytes === null ? null : smallDisk(join("/proc", String(pid), "root", profile)),
  };
}

/** Resolves once every one of `processes` has ended (a zombie has ended); throws after 60 s. */
async function allEnded(processes: number[]): Promise<void> {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const left = processes.filter((id) => {
      const state = processStat(id)?.state;
      return state !== undefined && state !== "Z" && state !== "X";
    });
    if (left.length === 0) return;
    if (Date.now() > deadline)
      throw new Error(`the killed browser's processes ${left.join(", ")} did not end in 60 s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The browser's own view of its profile folder: its tmpfs, not the empty folder underneath.
function smallDisk(onDisk: string): SmallDisk {
  const fillers: string[] = [];
  return {
    fill(leaveMegabytes) {
      const file = join(onDisk, `filler-${fillers.length}`);
      fillers.push(file);
      const chunk = Buffer.alloc(1024 * 1024, 7);
      const fd = openSync(file, "w");
      try {
        for (;;) {
          const { bavail, bsize } = statfsSync(onDisk);
          const free = Number(bavail) * Number(bsize);
          if (free <= leaveMegabytes * 1024 * 1024) break;
          writeSync(fd, chunk, 0, Math.min(chunk.length, free));
        }
      } catch (error) {
        if ((error as NodeJS.ErrnoException).code !== "ENOSPC") throw error;
      } finally {
        closeSync(fd);
      }
    },
    empty() {
      for (const file of fillers.splice(0)) rmSync(file, { force: true });
    },
  };
}
