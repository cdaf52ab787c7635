// Shared by the browser flows and the client benches.

/**
 * Follows a page's requests from now on; `settled()` resolves once none has been under way for
 * `quietMs`, counted from the call at the earliest (a request the last action started may be
 * reported a moment later). Playwright's "networkidle" is a state a document reaches once: waited
 * for again after a press or a switch inside the app, it returns at once, before the requests
 * that started are done.
 */
export function followNetwork(page, quietMs = 500) {
  const open = new Set();
  let changed = Date.now();
  const start = (request) => {
    open.add(request);
    changed = Date.now();
  };
  const end = (request) => {
    open.delete(request);
    changed = Date.now();
  };
  page.on("request", start);
  page.on("requestfinished", end);
  page.on("requestfailed", end);
  return {
    async settled(timeoutMs = 30_000) {
      const limit = Date.now() + timeoutMs;
      changed = Math.max(changed, Date.now());
      for (;;) {
        const quiet = open.size === 0 ? Date.now() - changed : 0;
        if (quiet >= quietMs) return;
        if (Date.now() > limit)
          throw new Error(
            `requests still under way after ${timeoutMs} ms: ${[...open].map((request) => request.url()).join(", ")}`,
          );
        await new Promise((resolve) =>
          globalThis.setTimeout(resolve, open.size === 0 ? quietMs - quiet : 50),
        );
      }
    },
  };
}
