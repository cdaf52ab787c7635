// Starts the built local service on an origin and resolves with its process once it
// says it is listening; rejects with what it printed when it exits first or is silent
// for `timeoutMs` (a limit that holds on a loaded 2-core machine).
import { spawn } from "node:child_process";

export function startLocalService(entry, origin, { timeoutMs = 90_000 } = {}) {
  const url = new URL(origin);
  return new Promise((resolve, reject) => {
    const child = spawn(
      process.execPath,
      [entry, "--port", url.port || "80", "--host", url.hostname],
      {
        stdio: ["ignore", "pipe", "pipe"],
      },
    );
    let output = "";
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      const seen = output.trim()
        ? `it printed: ${output}`
        : "it printed nothing";
      reject(
        new Error(
          `the local service did not say it was listening within ${timeoutMs} ms; ${seen}`,
        ),
      );
    }, timeoutMs);
    child.stdout.on("data", (chunk) => {
      output += chunk;
      if (output.includes("listening on")) {
        clearTimeout(timer);
        resolve(child);
      }
    });
    child.stderr.on("data", (chunk) => {
      output += chunk;
    });
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`the local service exited (${code}): ${output}`));
    });
  });
}
