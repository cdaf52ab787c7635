import { afterEach, beforeAll } from "vitest";

// Files that draw (a page environment) get the page helpers and the app's menus. Logic files
// run without a page and skip both: loading them cost each file more than most files' own
// tests. A logic file that reads the menus installs them itself (./installAppMenus).
if (typeof document !== "undefined") {
  await import("@testing-library/jest-dom/vitest");
  const { cleanup, configure } = await import("@testing-library/react");
  // findBy… and waitFor wait this long before giving up, so a loaded machine is not a failure.
  configure({ asyncUtilTimeout: 5_000 });
  await import("./installAppMenus");
  afterEach(() => {
    cleanup();
  });
}

// Node's BroadcastChannel reaches every worker thread of the test process, so the till pages of
// two files running side by side heard each other (one took over the other's open sales). A
// file's channels reach only the channels of its own thread, as a browser's reach one origin.
class ThreadBroadcastChannel extends EventTarget {
  static readonly open = new Map<string, Set<ThreadBroadcastChannel>>();
  onmessage: ((event: MessageEvent) => void) | null = null;
  onmessageerror: ((event: MessageEvent) => void) | null = null;
  private closed = false;
  constructor(readonly name: string) {
    super();
    const peers = ThreadBroadcastChannel.open.get(name) ?? new Set();
    peers.add(this);
    ThreadBroadcastChannel.open.set(name, peers);
  }
  postMessage(message: unknown): void {
    if (this.closed) throw new DOMException("The channel is closed.", "InvalidStateError");
    const data = structuredClone(message);
    for (const peer of ThreadBroadcastChannel.open.get(this.name) ?? []) {
      if (peer === this) continue;
      setTimeout(() => {
        if (peer.closed) return;
        const event = new MessageEvent("message", { data: structuredClone(data) });
        peer.onmessage?.(event);
        peer.dispatchEvent(event);
      }, 0);
    }
  }
  close(): void {
    this.closed = true;
    ThreadBroadcastChannel.open.get(this.name)?.delete(this);
  }
}
globalThis.BroadcastChannel = ThreadBroadcastChannel as unknown as typeof BroadcastChannel;

// Service requests read the session the entry module installs. Installed once the test
// file's own imports ran, so that environment stubs and mocks they set up apply to it.
beforeAll(async () => {
  await import("../foundation/session/installSession");
});
