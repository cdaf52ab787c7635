import { spawn, type ChildProcess } from "node:child_process";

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
