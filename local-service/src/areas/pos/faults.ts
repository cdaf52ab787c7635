import type { ServerResponse } from "node:http";
import type { Handler, RequestContext } from "../../http/types.js";

/**
 * Faults a test sets up for the till's calls:
 * - `offline`: the connection is dropped before anything is done;
 * - `500`: the service fails without doing anything;
 * - `delay`: the answer comes `delayMs` later;
 * - `hang`: no answer, ever (until the service is reset);
 * - `lost`: the call is done and the connection dropped instead of answering;
 * - `hold`: the call is done and the answer waits until the test releases it;
 * - `stall`: the call waits, not yet done, until the test releases it; then it is done and answered;
 * - `partial`: a sync stores only its first `keep` orders and answers only for them.
 */
export type FaultKind = "offline" | "500" | "delay" | "hang" | "lost" | "hold" | "stall" | "partial";

export type Fault = {
  kind: FaultKind;
  /** Path prefix the fault applies to; every till call when left out. */
  path?: string;
  /** The device secret whose calls the fault applies to; every device's when left out. */
  device?: string;
  times?: number;
  delayMs?: number;
  keep?: number;
};

type ArmedFault = Fault & { left: number };

let faults: ArmedFault[] = [];
let held: Array<{ device: string | null; send: () => void }> = [];
let hanging: ServerResponse[] = [];

export function addFault(fault: Fault): void {
  faults.push({ ...fault, left: fault.times ?? 1 });
}

function takeFault(path: string, device: string | null, kinds?: FaultKind[]): ArmedFault | null {
  const index = faults.findIndex(
    (fault) =>
      path.startsWith(fault.path ?? "/api/pos/") &&
      (fault.device === undefined || fault.device === device) &&
      (kinds === undefined || kinds.includes(fault.kind)),
  );
  const fault = index === -1 ? undefined : faults[index];
  if (!fault) return null;
  fault.left -= 1;
  if (fault.left <= 0) faults.splice(index, 1);
  return fault;
}

/** The number of orders a sync may store, when a `partial` fault applies to it. */
export function partialKeep(path: string, device: string | null = null): number | null {
  const fault = takeFault(path, device, ["partial"]);
  return fault ? (fault.keep ?? 1) : null;
}

const heldOf = (device?: string) => held.filter((entry) => device === undefined || entry.device === device);

/** The calls held by `hold` and `stall` faults (of the device's calls, when one is named). */
export function heldCount(device?: string): number {
  return heldOf(device).length;
}

/**
 * Answers held by `hold` faults are sent now and calls held by `stall` faults go on (of the
 * device's calls, when one is named).
 */
export function releaseHeld(device?: string): number {
  const waiting = heldOf(device);
  held = held.filter((entry) => !waiting.includes(entry));
  waiting.forEach((entry) => entry.send());
  return waiting.length;
}

export function resetFaults(): void {
  faults = [];
  releaseHeld();
  hanging.forEach((response) => response.destroy());
  hanging = [];
}

/** Replaces the answer of a handler that has done its work: dropped, or held for release. */
function interceptAnswer(response: ServerResponse, kind: "lost" | "hold", device: string | null): void {
  const writeHead = response.writeHead.bind(response);
  const end = response.end.bind(response);
  let head: Parameters<ServerResponse["writeHead"]> | null = null;
  response.writeHead = ((...args: Parameters<ServerResponse["writeHead"]>) => {
    head = args;
    return response;
  }) as ServerResponse["writeHead"];
  response.end = ((...args: Parameters<ServerResponse["end"]>) => {
    if (kind === "lost") response.destroy();
    else
      held.push({
        device,
        send: () => {
          if (head) writeHead(...head);
          end(args[0] as string);
        },
      });
    return response;
  }) as ServerResponse["end"];
}

const deviceSecretOf = (context: RequestContext): string | null => {
  const header = context.request.headers["x-pos-device"];
  return typeof header === "string" ? header : null;
};

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The handler with the faults that tests set up for its path. */
export function withFaults(handler: Handler): Handler {
  return async (context: RequestContext) => {
    const device = deviceSecretOf(context);
    const fault = takeFault(context.url.pathname, device, [
      "offline",
      "500",
      "delay",
      "hang",
      "lost",
      "hold",
      "stall",
    ]);
    switch (fault?.kind) {
      case "offline":
        context.response.destroy();
        return;
      case "500":
        context.response.writeHead(500, { "Content-Type": "application/json; charset=utf-8" });
        context.response.end(JSON.stringify({ error: "The service failed. Try again." }));
        return;
      case "hang":
        hanging.push(context.response);
        return;
      case "delay":
        await wait(fault.delayMs ?? 1000);
        break;
      case "stall":
        await new Promise<void>((resume) => held.push({ device, send: resume }));
        break;
      case "lost":
      case "hold":
        interceptAnswer(context.response, fault.kind, device);
        break;
      default:
        break;
    }
    await handler(context);
  };
}
