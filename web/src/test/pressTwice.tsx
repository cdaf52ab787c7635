import { act } from "@testing-library/react";
import { http } from "msw";
import type { SetupServer } from "msw/node";
import { testApiOrigin } from "./mswServer";

export type HeldWrite = { method: string; path: string };

/**
 * Holds every write the page sends (any method but GET) unanswered for the rest of the test, so
 * that a second press lands while the first request is still open, as on a slow service, and
 * nothing the answer would start runs after the test. Reads pass on to the test's own handlers.
 */
export function holdWrites(server: SetupServer) {
  const writes: HeldWrite[] = [];
  const never = new Promise<never>(() => undefined);
  server.use(
    http.all(`${testApiOrigin}/*`, async ({ request }) => {
      if (request.method === "GET") return undefined;
      writes.push({ method: request.method, path: new URL(request.url).pathname });
      return never;
    }),
  );
  return { writes };
}

/**
 * Presses a control twice within one act, before React can draw anything in between (the
 * second press meets the button as the first found it): two clicks, or two submits of the
 * control's form (a second Enter), or a press of the case's own (a file picked twice).
 */
export function pressTwice(
  control: HTMLElement,
  press: "click" | "submit" | ((control: HTMLElement) => void) = "click",
) {
  const form = control instanceof HTMLFormElement ? control : control.closest("form");
  act(() => {
    for (let time = 0; time < 2; time += 1) {
      if (typeof press === "function") press(control);
      else if (press === "click") control.click();
      else if (form === null) throw new Error("The control has no form to submit.");
      else form.requestSubmit();
    }
  });
}

/** Lets whatever the presses started run to its request: a few turns of the task queue. */
export async function settlePresses() {
  await act(async () => {
    for (let turn = 0; turn < 10; turn += 1) await new Promise((resolve) => setTimeout(resolve, 0));
  });
}
