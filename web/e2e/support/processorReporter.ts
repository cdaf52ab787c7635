import type { FullResult, Reporter, TestCase, TestResult } from "@playwright/test/reporter";
import { writeFileSync } from "node:fs";
import { relative } from "node:path";
import type { WorkerServers } from "./environment";
import { processTable, processTree, type ProcessInfo } from "./processes";

/** Clock ticks per second of /proc/<pid>/stat (USER_HZ, 100 on Linux). */
const ticksPerSecond = 100;

/** The processor time of `roots` and everything below them, in ticks. */
function treeTicks(table: Map<number, ProcessInfo>, roots: number[]): number {
  return processTree(table, roots).reduce((total, pid) => total + (table.get(pid)?.ticks ?? 0), 0);
}

type FileFigures = { tests: number; wall: number; ticks: number };

/**
 * Prints the processor time of each spec file: after each test, the processor time its
 * worker used since the worker's previous test ended (the worker, its browser with every
 * renderer, and the worker's local service and client server), summed per file beside the
 * tests' wall time. Turned on with E2E_PROCESSOR_REPORT=<file>, which also receives the table.
 */
export default class ProcessorReporter implements Reporter {
  private readonly files = new Map<string, FileFigures>();
  private readonly last = new Map<number, { worker: number; ticks: number }>();
  private readonly started = Date.now();

  onTestEnd(test: TestCase, result: TestResult): void {
    const table = processTable();
    const index = result.parallelIndex;
    const named = [...result.annotations, ...test.annotations].find(({ type }) => type === "worker-process");
    const worker = Number(named?.description);
    // A test stopped by an interrupted run counts nothing: its browser may already be gone.
    if (!table.has(worker) || result.status === "interrupted") return;
    const servers: WorkerServers[] = JSON.parse(process.env.E2E_WORKER_SERVERS ?? "[]");
    const mine = servers[index];
    const ports = mine ? [new URL(mine.apiOrigin).port, String(mine.webPort)] : [];
    const serverPids = [...table.entries()]
      .filter(
        ([, info]) =>
          info.parent === process.pid && ports.some((port) => info.command.includes(` --port ${port} `)),
      )
      .map(([pid]) => pid);
    const ticks = treeTicks(table, [worker, ...serverPids]);
    const before = this.last.get(index);
    // A new worker (after a failure) starts counting from nothing.
    const spent = before && before.worker === worker ? ticks - before.ticks : ticks;
    this.last.set(index, { worker, ticks });
    const file = relative(process.cwd(), test.location.file);
    const figures = this.files.get(file) ?? { tests: 0, wall: 0, ticks: 0 };
    figures.tests += 1;
    figures.wall += result.duration / 1000;
    figures.ticks += spent;
    this.files.set(file, figures);
  }

  onEnd(result: FullResult): void {
    const rows = [...this.files.entries()].sort(([, a], [, b]) => b.ticks - a.ticks);
    const total = rows.reduce((sum, [, figures]) => sum + figures.ticks, 0) / ticksPerSecond;
    const lines = [
      `processor-seconds per spec file (${result.status}, ${((Date.now() - this.started) / 1000).toFixed(0)} s):`,
      "processor-s  wall-s  tests  file",
      ...rows.map(
        ([file, figures]) =>
          `${(figures.ticks / ticksPerSecond).toFixed(1).padStart(11)} ${figures.wall.toFixed(1).padStart(7)} ${String(figures.tests).padStart(6)}  ${file}`,
      ),
      `${total.toFixed(1).padStart(11)}  total of the workers' processes`,
    ];
    const target = process.env.E2E_PROCESSOR_REPORT;
    if (target) writeFileSync(target, lines.join("\n") + "\n");
  }

  printsToStdio(): boolean {
    return false;
  }
}
