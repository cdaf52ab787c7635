import { spawn, type ChildProcess } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";

export type Started = { name: string; child: ChildProcess };

/**
 * Starts a server process and resolves once it prints "listening on". The limit holds on a
 * loaded 2-core machine, where the suites' own start (every worker's servers at once, beside
 * a build) took longer than 15 s; when it gives up it says what the process printed.
 */
export function startServer(
  name: string,
  command: string,
  args: string[],
  timeoutMs = 90_000,
): Promise<Started> {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    const fail = (reason: string) => {
      clearTimeout(timer);
      stopServer({ name, child });
      const seen = output.trim() ? `it printed:\n${output}` : "it printed nothing";
      reject(new Error(`${name} did not start: ${reason}; ${seen}`));
    };
    const timer = setTimeout(() => fail(`no "listening on" within ${timeoutMs} ms`), timeoutMs);
    const onData = (chunk: Buffer) => {
      output += chunk.toString();
      if (output.includes("listening on")) {
        clearTimeout(timer);
        child.stdout?.off("data", onData);
        child.stdout?.resume();
        child.stderr?.resume();
        resolve({ name, child });
      }
    };
    child.stdout?.on("data", onData);
    child.stderr?.on("data", (chunk: Buffer) => {
      output += chunk.toString();
    });
    child.once("exit", (code, signal) => fail(`exited with ${signal ?? code}`));
    child.once("error", (error) => fail(error.message));
  });
}

/** Stops a started process by its id; a process that ignores SIGTERM gets SIGKILL. */
export async function stopServer({ child }: Started): Promise<void> {
  if (child.pid === undefined || child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise<void>((resolve) => child.once("exit", () => resolve()));
  process.kill(child.pid, "SIGTERM");
  const timeout = new Promise<"timeout">((resolve) => setTimeout(() => resolve("timeout"), 3_000).unref());
  if ((await Promise.race([exited, timeout])) === "timeout") {
    try {
      process.kill(child.pid, "SIGKILL");
    } catch {
      // Already gone.
    }
    await exited;
  }
}

/** What /proc/<pid>/stat says of a process: its state letter, its parent and its processor time. */
export type ProcessStat = { state: string; parent: number; ticks: number };

/**
 * A process's state, parent and processor time (its own and that of the children it has waited
 * for, user and system, in clock ticks), or null once it is gone.
 */
export function processStat(pid: number): ProcessStat | null {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The command name is in brackets and may hold spaces; the fields follow its last ")".
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    const ticks = [11, 12, 13, 14].reduce((sum, index) => sum + Number(fields[index]), 0);
    return { state: fields[0] ?? "", parent: Number(fields[1]), ticks };
  } catch {
    return null;
  }
}

export type ProcessInfo = ProcessStat & { command: string };

/** Every process of the machine as /proc shows it now. */
export function processTable(): Map<number, ProcessInfo> {
  const table = new Map<number, ProcessInfo>();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const stat = processStat(Number(name));
    if (stat === null) continue;
    try {
      const command = readFileSync(`/proc/${name}/cmdline`, "utf8").replaceAll("\0", " ");
      table.set(Number(name), { ...stat, command });
    } catch {
      // The process ended while the table was read.
    }
  }
  return table;
}

/** `roots` and every process below them in `table`. */
export function processTree(table: Map<number, ProcessInfo>, roots: number[]): number[] {
  const children = new Map<number, number[]>();
  for (const [pid, info] of table) children.set(info.parent, [...(children.get(info.parent) ?? []), pid]);
  const tree: number[] = [];
  const pending = [...roots];
  while (pending.length > 0) {
    const pid = pending.pop() as number;
    tree.push(pid);
    pending.push(...(children.get(pid) ?? []));
  }
  return tree;
}
