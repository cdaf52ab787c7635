import type { APIRequestContext, Page } from "@playwright/test";
import { signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

/** A fresh service and a page signed in to the demo company. */
export async function backOfficeFresh(page: Page, request: APIRequestContext): Promise<void> {
  await resetService(request);
  const { token } = await signInThroughService(request);
  await page.addInitScript((token) => {
    window.localStorage.setItem("qv_jwt", token);
    window.localStorage.setItem("qv_remember", "1");
    window.localStorage.setItem("qv_company", "1");
    window.localStorage.setItem("qv_analytics_consent", "denied");
  }, token);
}

/** Pairs a till through the service with a code of the register, as a device typing it would. */
export async function pairThroughTill(request: APIRequestContext, code: string): Promise<void> {
  const answer = await request.post(`${apiOrigin}/api/pos/pair`, { data: { code } });
  if (!answer.ok()) throw new Error(`pairing answered ${answer.status()}`);
}

/** The JSON body of the next request of `method` to a path ending in `path`. */
export async function nextBody(page: Page, method: string, path: RegExp): Promise<Record<string, unknown>> {
  const request = await page.waitForRequest((entry) => entry.method() === method && path.test(entry.url()));
  return (request.postDataJSON() ?? {}) as Record<string, unknown>;
}

/**
 * Makes the page believe it runs in the desktop app: the till window command and the printer
 * commands answer, and every call is recorded in `window.__shellCalls`.
 */
export async function asDesktopApp(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const calls: Array<[string, unknown]> = [];
    Object.assign(window, {
      __shellCalls: calls,
      __KESTRANE_SHELL__: true,
      __KESTRANE_INTERNALS__: {
        windowLabel: "main",
        invoke: async (name: string, args?: unknown) => {
          calls.push([name, args]);
          if (name === "pos_printer_discover")
            return [{ host: "10.0.0.21", port: 9100, name: null, source: "sweep" }];
          if (name === "pos_printer_identify") return { maker: "Kestrel Print", model: "KP-80 II" };
          return null;
        },
        listen: async () => async () => {},
        unlisten: async () => {},
        emit: async () => {},
        emitTo: async () => {},
      },
    });
  });
}

export const shellCalls = (page: Page) =>
  page.evaluate(() =>
    (window as unknown as { __shellCalls: Array<[string, unknown]> }).__shellCalls.map(([name]) => name),
  );
